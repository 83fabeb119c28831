#pragma once
// Timing helpers for the host's benchmarks: the median of several runs.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <vector>

inline double medianMs(int runs, const std::function<void()>& work) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// The same in processor time of this process (std::clock): on a machine
// shared with other work, wall time measures the machine as much as the code.
inline double medianCpuMs(int runs, const std::function<void()>& work) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    auto t0 = std::clock();
    work();
    ms.push_back(1000.0 * static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC);
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

inline void report(const char* what, double ms, double goalMs) {
  std::printf("%-62s %8.1f ms median  (goal < %.0f ms) %s\n", what, ms, goalMs, ms < goalMs ? "ok" : "SLOW");
}
