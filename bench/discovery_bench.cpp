// findInstalls in a temporary tree: three launcher files of 8 MiB each (as a
// player's launcher writes them, the path pattern's periodic worst case, and
// text crafted against pattern engines) with the candidates of 26 drive
// roots; then homes of 100,000 folders where discovery looks for Wine
// prefixes (~/Games, one prefix's drive_c/users, Steam's compatdata), the
// first listing and the later ones.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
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

// A drive and separator every 200 characters, never followed by either word.
std::string periodicLog(std::size_t size) {
  std::string out;
  while (out.size() < size) out += "C:\\" + std::string(197, 'a');
  out.resize(size);
  return out;
}

// Drives and separators a few characters apart at random: every window of
// 200 characters holds a different set of open candidates, which a
// pattern engine's state cache cannot keep up with.
std::string craftedLog(std::size_t size) {
  std::mt19937 random(1);
  std::uniform_int_distribution<int> gap(0, 5);
  std::string out;
  while (out.size() < size) out += "C:\\" + std::string(static_cast<std::size_t>(gap(random)), 'a');
  out.resize(size);
  return out;
}

// The medians of nine runs (wall time, and the process's CPU time, which a
// machine busy with other work inflates less), or the one run when that
// took over two seconds.
struct Figures {
  double wall, cpu;
};
Figures measure(const std::function<void()>& work) {
  std::vector<double> cpu;
  auto timed = [&] {
    auto c0 = std::clock();
    work();
    cpu.push_back(1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC);
  };
  double wall = medianMs(1, timed);
  if (wall <= 2000) {
    cpu.clear();
    wall = medianMs(9, timed);
  }
  std::sort(cpu.begin(), cpu.end());
  return {wall, cpu[cpu.size() / 2]};
}

void reportBoth(const std::string& what, Figures f, double goalMs) {
  report(what.c_str(), f.wall, goalMs);
  std::printf("%-62s %8.1f ms CPU\n", "", f.cpu);
}

void launcherFiles() {
  const std::size_t size = 8u << 20;
  struct Case {
    const char* name;
    std::string (*make)(std::size_t);
  };
  for (const Case& c : {Case{"realistic", realisticLog}, Case{"periodic", periodicLog}, Case{"crafted", craftedLog}}) {
    Sandbox box;
    auto launcher = joinPath(box.dir("Roaming"), "rsilauncher");
    auto text = c.make(size);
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
    auto figures = measure([&] { found = findInstalls(drives).size(); });
    reportBoth(std::string("findInstalls, 3 x 8 MiB ") + c.name + " launcher files, 26 drives (" +
                   std::to_string(found) + " installs)",
               figures, 100);
  }
}

// A home whose `crowded` folder (relative to the home) holds 100,000
// folders, beside a Lutris prefix with the game.
void crowdedHome(const char* what, const std::string& crowded) {
  Sandbox box;
  const auto home = box.dir("Home");
  makeFolders(toPath(joinPath(home, "Games/star-citizen/drive_c/Program Files/Roberts Space Industries/StarCitizen/LIVE/user")));
  const auto dir = joinPath(home, crowded);
  makeFolders(toPath(dir));
  for (int i = 0; i < 100000; ++i) fs::create_directory(toPath(joinPath(dir, "f" + std::to_string(i))));
  // The first listing looks into every folder; later ones find the
  // crowded folder unchanged and use what it gave.
  std::size_t found = 0;
  auto first = std::clock();
  auto firstMs = medianMs(1, [&] { found = findInstalls().size(); });
  auto firstCpu = 1000.0 * static_cast<double>(std::clock() - first) / CLOCKS_PER_SEC;
  reportBoth(std::string("findInstalls, 100,000 folders in ") + what + ", first listing (" + std::to_string(found) +
                 " install)",
             {firstMs, firstCpu}, 200);
  auto figures = measure([&] { found = findInstalls().size(); });
  reportBoth(std::string("  later listings (") + std::to_string(found) + " install)", figures, 200);
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
  launcherFiles();
  crowdedHome("~/Games", "Games");
  crowdedHome("a prefix's drive_c/users", "Games/star-citizen/drive_c/users");
  crowdedHome("Steam's compatdata", ".local/share/Steam/steamapps/compatdata");
  return 0;
}
