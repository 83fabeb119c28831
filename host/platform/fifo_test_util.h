#pragma once
// POSIX tests of reads that must not wait on a FIFO (a named pipe with no
// writer blocks whoever opens it for reading, for ever).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "files.h"

/// Makes a FIFO at `path`, its folder first.
inline bool makeFifo(const std::string& path) {
  fs::create_directories(toPath(path).parent_path());
  return ::mkfifo(path.c_str(), 0644) == 0;
}

/// Whether `call` returns while nothing writes to `fifos`. A call still
/// waiting after a minute (a limit only against hanging the suite) is let
/// go by opening each FIFO for writing and closing it again, and counts as
/// a failure.
inline bool returnsWithoutWriter(const std::function<void()>& call, const std::vector<std::string>& fifos) {
  std::promise<void> done;
  auto finished = done.get_future();
  std::thread worker([&] {
    call();
    done.set_value();
  });
  bool returned = finished.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
  while (finished.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    for (const auto& fifo : fifos)
      if (int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
  worker.join();
  return returned;
}
