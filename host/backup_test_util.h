#pragma once
// Helpers for the backup tests: game channel folders in a sandbox, and the
// other zip tools of the system (Debian's python3 zipfile, zip, unzip).
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "discovery.h"
#include "files.h"
#include "folders.h"
#include "test_sandbox.h"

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
  std::vector<std::string> args = {path};
  for (const auto& [n, d] : entries) {
    args.push_back(n);
    args.push_back(d);
  }
  python(box,
         "import sys, zipfile\n"
         "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
         "    a = sys.argv[2:]\n"
         "    for i in range(0, len(a), 2):\n"
         "        z.writestr(a[i], a[i + 1])\n",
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
