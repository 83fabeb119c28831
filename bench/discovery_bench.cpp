// findInstalls with three launcher files of 8 MiB each and the candidates of
// 26 drive roots, in a temporary tree.
#include <string>
#include <vector>

#include "bench_util.h"
#include "discovery.h"
#include "folders.h"
#include "test_sandbox.h"

namespace {

// A launcher log of `size` bytes: ordinary log lines, with the library
// folder in JSON text every few hundred lines.
std::string realisticLog(std::size_t size) {
  std::string out;
  std::size_t n = 0;
  while (out.size() < size) {
    if (++n % 400 == 0)
      out += R"({"t":"2025-03-14T21:15:02.123Z","library":"C:\\Program Files\\Roberts Space Industries\\StarCitizen\\LIVE"})";
    else
      out += "[2025-03-14 21:15:02.123] [info] Downloading chunk " + std::to_string(n) +
             " from https://install.robertsspaceindustries.com/p4k/chunk?id=" + std::to_string(n * 7919) +
             " status=ok bytes=1048576\n";
  }
  out.resize(size);
  return out;
}

// The regular expression's worst case: a drive and separator every 200
// characters, never followed by either word.
std::string hostileLog(std::size_t size) {
  std::string out;
  while (out.size() < size) out += "C:\\" + std::string(197, 'a');
  out.resize(size);
  return out;
}

}  // namespace

int main() {
  const std::size_t size = 8u << 20;
  for (int hostile = 0; hostile < 2; ++hostile) {
    Sandbox box;
    auto launcher = joinPath(box.dir("Roaming"), "rsilauncher");
    auto text = hostile ? hostileLog(size) : realisticLog(size);
    box.write(joinPath(launcher, "library.json"), text);
    box.write(joinPath(joinPath(launcher, "logs"), "log.log"), text);
    box.write(joinPath(launcher, "old.log"), text);
    std::vector<std::string> drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      auto drive = box.dir(std::string(1, letter));
      drives.push_back(drive);
      // Every fourth drive holds a game with two channels.
      if ((letter - 'A') % 4 == 0) {
        auto root = joinPath(joinPath(joinPath(drive, "Games"), "Roberts Space Industries"), "StarCitizen");
        makeFolders(toPath(joinPath(joinPath(root, "LIVE"), "user")));
        makeFolders(toPath(joinPath(joinPath(root, "PTU"), "Bin64")));
      } else {
        makeFolders(toPath(joinPath(drive, "Games")));
      }
    }
    std::size_t found = 0;
    auto ms = medianMs(9, [&] { found = findInstalls(drives).size(); });
    std::string what = std::string("findInstalls, 3 x 8 MiB ") + (hostile ? "hostile" : "realistic") +
                       " launcher files, 26 drives (" + std::to_string(found) + " installs)";
    report(what.c_str(), ms, 100);
  }
  return 0;
}
