#include "files.h"

#include <atomic>
#include <fstream>
#include <system_error>

#include "platform.h"

fs::path toPath(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string fromPath(const fs::path& p) {
  auto u8 = p.u8string();
  return std::string(u8.begin(), u8.end());
}

Result<std::string> readFile(const fs::path& p, std::uintmax_t limit) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return fault("cannot open " + fromPath(p.filename()));
  std::string data;
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    auto n = static_cast<std::size_t>(in.gcount());
    if (data.size() + n > limit) return fault("too large");
    data.append(buf, n);
  }
  if (in.bad()) return fault("cannot read " + fromPath(p.filename()));
  return data;
}

Result<void> writeFileReplacing(const fs::path& target, std::string_view data) {
  static std::atomic<unsigned> counter{0};
  fs::path tmp = target;
  tmp += ".korvane-" + std::to_string(platform::processId()) + "-" +
         std::to_string(counter++) + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return fault("cannot write " + fromPath(target.filename()));
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(tmp, ec);
      return fault("cannot write " + fromPath(target.filename()));
    }
  }
  if (!platform::renameReplacing(tmp, target)) {
    std::error_code ec;
    fs::remove(tmp, ec);
    return fault("cannot write " + fromPath(target.filename()));
  }
  return {};
}

void makeFolders(const fs::path& p) {
  std::error_code ec;
  fs::create_directories(p, ec);
}
