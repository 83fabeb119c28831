#pragma once
// Helpers for the backup tests: game channel folders in a sandbox, and the
// other zip tools of the system (Debian's python3 zipfile, zip, unzip).
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "discovery.h"
#include "files.h"
#include "folders.h"
#include "json.h"
#include "test_sandbox.h"

// The development machine's zip tools and shell (Debian's python3, zip,
// unzip, sh). The Windows build of the tests, run under Wine, has none.
inline bool haveUnixTools() {
  std::error_code ec;
  return fs::path::preferred_separator == '/' && fs::exists("/usr/bin/python3", ec) &&
         fs::exists("/usr/bin/zip", ec) && fs::exists("/usr/bin/unzip", ec);
}
#define REQUIRE_UNIX_TOOLS() \
  if (!haveUnixTools()) GTEST_SKIP() << "needs python3, zip, unzip and sh"

// Runs a shell command and answers its standard output.
inline std::string runCommand(const std::string& cmd, int* status = nullptr) {
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  while (auto n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  int rc = ::pclose(p);
  if (status) *status = rc;
  return out;
}

inline std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs a Python program with Debian's interpreter; argv[1..] are `args`.
inline std::string python(const Sandbox& box, const std::string& program, const std::vector<std::string>& args = {}) {
  auto script = joinPath(box.dir("py"), "run.py");
  box.write(script, program);
  std::string cmd = "/usr/bin/python3 " + shellQuoted(script);
  for (const auto& a : args) cmd += " " + shellQuoted(a);
  return runCommand(cmd + " 2>&1");
}

// A zip written by Python's zipfile: pairs of entry name and content.
inline void pythonZip(const Sandbox& box, const std::string& path,
                      const std::vector<std::pair<std::string, std::string>>& entries) {
  makeFolders(toPath(path).parent_path());
  std::vector<std::string> args = {path};
  int i = 0;
  for (const auto& [n, d] : entries) {
    auto file = joinPath(box.dir("pydata"), std::to_string(i++));
    box.write(file, d);
    args.push_back(n);
    args.push_back(file);
  }
  python(box,
         "import sys, zipfile\n"
         "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
         "    a = sys.argv[2:]\n"
         "    for i in range(0, len(a), 2):\n"
         "        z.writestr(a[i], open(a[i + 1], 'rb').read())\n",
         args);
}

// An install record for a channel folder made in the sandbox, with the
// given files (paths relative to the channel folder, "/" separators).
inline Install makeChannel(const Sandbox& box, const std::string& root, const std::string& channel,
                           const std::vector<std::pair<std::string, std::string>>& files) {
  Install in;
  in.Channel = channel;
  in.Path = joinPath(joinPath(box.dir(root), "StarCitizen"), channel);
  in.Mappings = joinPath(in.Path, mappingsRel());
  in.Actionmaps = joinPath(in.Path, actionmapsRel());
  makeFolders(toPath(joinPath(in.Path, "user")));
  for (const auto& [rel, data] : files) box.write(fromPath(toPath(in.Path) / toPath(rel).make_preferred()), data);
  return in;
}

inline std::string backupsDir() { return korvaneDocs("Backups"); }

// What Python's zipfile sees in an archive: per entry its name, date and
// time, compression, central and local extra fields (hex) and content.
inline Json pythonInspect(const Sandbox& box, const std::string& zipPath) {
  auto out = python(box,
                    "import sys, zipfile, json, struct\n"
                    "z = zipfile.ZipFile(sys.argv[1])\n"
                    "raw = open(sys.argv[1], 'rb').read()\n"
                    "es = []\n"
                    "for i in z.infolist():\n"
                    "    o = i.header_offset\n"
                    "    n, m = struct.unpack('<HH', raw[o + 26:o + 30])\n"
                    "    es.append({'name': i.filename, 'date_time': list(i.date_time), 'compress': i.compress_type,\n"
                    "               'extra': i.extra.hex(), 'local_extra': raw[o + 30 + n:o + 30 + n + m].hex(),\n"
                    "               'is_dir': i.is_dir(), 'data': z.read(i).decode('utf-8')})\n"
                    "print(json.dumps({'comment': z.comment.hex(), 'testzip': z.testzip(), 'entries': es}))\n",
                    {zipPath});
  try {
    return Json::parse(out);
  } catch (const std::exception&) {
    return Json{{"python", out}};
  }
}

// The hex of the extended-timestamp extra field holding `seconds`.
inline std::string utExtraHex(std::int64_t seconds) {
  static const char* digits = "0123456789abcdef";
  std::string hex = "5554050001";
  auto t = static_cast<std::uint32_t>(seconds);
  for (int i = 0; i < 4; ++i) {
    auto b = static_cast<unsigned>((t >> (8 * i)) & 0xff);
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

// Every file below a folder, as paths relative to it.
inline std::vector<std::string> filesBelow(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(toPath(dir), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) out.push_back(fromPath(it->path().lexically_relative(toPath(dir))));
  std::sort(out.begin(), out.end());
  return out;
}
