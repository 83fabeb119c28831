#pragma once
// Test helper: code run on a thread with the server's thread stack size.
#include <pthread.h>

#include <functional>

#include <gtest/gtest.h>

#include "server.h"

// Runs fn on a thread with the server's stack size, where a route would
// run it: recursion that a main thread's large stack hides shows here.
inline void onServerStack(const std::function<void()>& fn) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kServerThreadStack);
  pthread_t thread;
  auto run = [](void* p) -> void* {
    (*static_cast<const std::function<void()>*>(p))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&fn)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}
