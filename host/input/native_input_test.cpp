// Native input through the real server: SDL virtual joysticks stand in for
// controllers, a real client reads the event stream.
#include "native_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "input_stream.h"
#include "sdl_api.h"
#include "server.h"
#include "virtual_pads.h"

namespace {

using namespace std::chrono_literals;

const std::string kToken = "0123456789abcdef0123456789abcdef0123456789abcdef";

struct Event {
  std::string name;
  Json data;
};

// Reads server-sent events on a thread of its own until told to stop.
class EventReader {
 public:
  EventReader(int port, const std::string& target, const std::string& host) {
    thread_ = std::thread([this, port, target, host] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(30, 0);
      auto res = client.Get(target, {{"Host", host}}, [this](const char* data, std::size_t n) {
        std::lock_guard<std::mutex> hold(lock_);
        buffer_.append(data, n);
        for (auto end = buffer_.find("\n\n"); end != std::string::npos; end = buffer_.find("\n\n")) {
          parse(buffer_.substr(0, end));
          buffer_.erase(0, end + 2);
        }
        arrived_.notify_all();
        return !quit_;
      });
      std::lock_guard<std::mutex> hold(lock_);
      status_ = res ? res->status : -1;
      done_ = true;
      arrived_.notify_all();
    });
  }
  ~EventReader() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      quit_ = true;
    }
    thread_.join();
  }
  // The first event (taken off the queue, with those before it) that passes
  // `want`; a generous limit only keeps a broken build from hanging.
  std::optional<Event> next(const std::function<bool(const Event&)>& want) {
    std::unique_lock<std::mutex> hold(lock_);
    auto until = std::chrono::steady_clock::now() + 20s;
    for (;;) {
      while (!events_.empty()) {
        Event e = std::move(events_.front());
        events_.pop_front();
        if (want(e)) return e;
      }
      if (done_ || arrived_.wait_until(hold, until) == std::cv_status::timeout) return std::nullopt;
    }
  }
  int status() {
    std::unique_lock<std::mutex> hold(lock_);
    arrived_.wait_for(hold, 20s, [this] { return done_; });
    return status_;
  }

 private:
  void parse(const std::string& block) {
    Event e;
    std::size_t at = 0;
    while (at < block.size()) {
      auto end = block.find('\n', at);
      if (end == std::string::npos) end = block.size();
      auto line = block.substr(at, end - at);
      if (line.rfind("event: ", 0) == 0) e.name = line.substr(7);
      if (line.rfind("data: ", 0) == 0) e.data = Json::parse(line.substr(6));
      if (line.rfind(":", 0) == 0 && e.name.empty()) e.name = ":";  // a keep-alive comment
      at = end + 1;
    }
    if (!e.name.empty()) events_.push_back(std::move(e));
  }

  std::mutex lock_;
  std::condition_variable arrived_;
  std::string buffer_;
  std::deque<Event> events_;
  bool quit_ = false, done_ = false;
  int status_ = 0;
  std::thread thread_;
};

// The device entry of an event by name or id, or null.
const Json* device(const Event& e, const std::string& key, const Json& value) {
  for (const auto& d : e.data["devices"])
    if (d.contains(key) && d[key] == value) return &d;
  return nullptr;
}

class NativeInputLive : public ::testing::Test {
 protected:
  void SetUp() override {
    pads_.attach({"VPC VMAX Prime Throttle", 0x3344, 0x8196, 51, 8, 2});
    pads_.attach({"Rate Pad", 0x1234, 0x5678, 4, 0, 0});
    pads_.install();
    input_ = std::make_unique<NativeInput>();
    auto l = listenLoopback(0);
    ASSERT_TRUE(l) << l.error();
    listener_ = std::move(*l);
    guard_ = std::make_unique<Guard>(listener_->address(), kToken);
    registerInputStream(router_, *guard_, *input_);
    serving_ = std::thread([this] { listener_->serve(router_); });
  }
  void TearDown() override {
    listener_->stop();
    serving_.join();
    input_.reset();
    nativeInputHooks() = {};
  }
  std::unique_ptr<EventReader> open(const std::string& token = kToken) {
    return std::make_unique<EventReader>(listener_->port(), "/api/input/stream?t=" + token, listener_->address());
  }
  // Waits (with a limit against hanging) until the reader has stopped.
  bool readerStops() {
    for (int i = 0; i < 1000; ++i) {
      if (!input_->reading()) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  VirtualPads pads_;
  std::unique_ptr<NativeInput> input_;
  Router router_;
  std::unique_ptr<Guard> guard_;
  std::unique_ptr<Listener> listener_;
  std::thread serving_;
};

TEST_F(NativeInputLive, NothingIsReadWhileNobodyListens) {
  EXPECT_FALSE(input_->reading());
  {
    NativeInput::Subscription one(*input_);
    EXPECT_TRUE(input_->reading());
  }
  EXPECT_FALSE(input_->reading());
}

TEST_F(NativeInputLive, StatusListsEveryDeviceWithIdsAndCounts) {
  auto stream = open();
  auto status = stream->next([](const Event& e) { return e.name == "status" && e.data["devices"].size() == 2; });
  ASSERT_TRUE(status);
  EXPECT_EQ(status->data["on"], true);
  EXPECT_EQ(status->data["why"], "");
  const Json* vmax = device(*status, "vidpid", "3344:8196");
  ASSERT_TRUE(vmax);
  EXPECT_EQ((*vmax)["name"], "VPC VMAX Prime Throttle");
  EXPECT_EQ((*vmax)["buttons"], 51);
  EXPECT_EQ((*vmax)["axes"], 8);
  EXPECT_EQ((*vmax)["hats"], 2);
  EXPECT_TRUE(device(*status, "vidpid", "1234:5678"));
}

// Until the reader has looked for devices the stream says nothing but
// keep-alive comments: its first status is never "on" with devices not yet
// found.
TEST_F(NativeInputLive, FirstStatusWaitsForTheReadersFirstLook) {
  // Shared with the reader thread, which may outlive this test's body.
  struct Gate {
    std::mutex lock;
    std::condition_variable released;
    bool release = false, firstPass = true;
  };
  auto gate = std::make_shared<Gate>();
  // The reader's first pass waits until the stream has said something.
  auto pads = nativeInputHooks().poll;
  nativeInputHooks().poll = [gate, pads](const SdlApi& sdl) {
    std::unique_lock<std::mutex> hold(gate->lock);
    if (gate->firstPass) {
      gate->firstPass = false;
      gate->released.wait_for(hold, 30s, [&] { return gate->release; });  // a limit only against hanging
    }
    hold.unlock();
    if (pads) pads(sdl);
  };
  auto stream = open();
  auto said = stream->next([](const Event&) { return true; });
  {
    std::lock_guard<std::mutex> hold(gate->lock);
    gate->release = true;
  }
  gate->released.notify_all();
  ASSERT_TRUE(said);
  auto status = said->name == "status" ? said : stream->next([](const Event& e) { return e.name == "status"; });
  ASSERT_TRUE(status);
  EXPECT_EQ(status->data["on"], true);
  EXPECT_EQ(status->data["devices"].size(), 2u);
}

// SDL's start fails while the desktop is still starting; the reader tries
// again rather than telling the page that SDL cannot start at all.
TEST_F(NativeInputLive, AStartThatFailsAtFirstIsTriedAgain) {
  struct Tries {
    std::mutex lock;
    int count = 0;
    int again = 0;  // tries on a thread that had tried before
  };
  auto tries = std::make_shared<Tries>();
  nativeInputHooks().start = [tries](const SdlApi& sdl) {
    {
      std::lock_guard<std::mutex> hold(tries->lock);
      // Thread ids come back once a thread ends; what is thread_local does not.
      thread_local bool triedHere = false;
      if (triedHere) ++tries->again;
      triedHere = true;
      if (++tries->count < 3) return -1;  // as when its helper window cannot be made
    }
    return sdl.Init(SDL_INIT_JOYSTICK);
  };
  auto stream = open();
  auto status = stream->next([](const Event& e) { return e.name == "status" && (e.data["devices"].size() || e.data["why"] != ""); });
  ASSERT_TRUE(status);
  EXPECT_EQ(status->data["on"], true) << status->data.dump();
  EXPECT_EQ(status->data["devices"].size(), 2u);
  std::lock_guard<std::mutex> hold(tries->lock);
  EXPECT_EQ(tries->count, 3);
  // Each try on a fresh thread: what a failed one learnt of the desktop goes with it.
  EXPECT_EQ(tries->again, 0);
}

TEST_F(NativeInputLive, EveryButtonAxisAndHatReachesThePage) {
  auto stream = open();
  auto status = stream->next([](const Event& e) { return e.name == "status" && e.data["devices"].size() == 2; });
  ASSERT_TRUE(status);
  Json id = (*device(*status, "vidpid", "3344:8196"))["id"];
  struct Case {
    std::function<void()> act;
    std::function<bool(const Json&)> seen;
  };
  const Case cases[] = {
      {[&] { pads_.button(0, 50, true); }, [](const Json& d) { return d["b"].get<std::string>()[50] == '1'; }},
      {[&] { pads_.button(0, 32, true); }, [](const Json& d) { return d["b"].get<std::string>()[32] == '1'; }},
      {[&] { pads_.button(0, 50, false); }, [](const Json& d) { return d["b"].get<std::string>()[50] == '0'; }},
      {[&] { pads_.axis(0, 7, 0.5); }, [](const Json& d) { return std::abs(d["a"][7].get<double>() - 0.5) < 0.001; }},
      {[&] { pads_.axis(0, 0, -1); }, [](const Json& d) { return d["a"][0] == -1.0; }},
      {[&] { pads_.hat(0, 1, SDL_HAT_DOWN); }, [](const Json& d) { return d["h"][1] == 4; }},
  };
  for (const auto& c : cases) {
    c.act();
    auto got = stream->next([&](const Event& e) {
      const Json* d = e.name == "input" ? device(e, "id", id) : nullptr;
      return d && c.seen(*d);
    });
    EXPECT_TRUE(got);
    if (got) {
      EXPECT_EQ((*device(*got, "id", id))["b"].get<std::string>().size(), 51u);
    }
  }
}

TEST_F(NativeInputLive, ReportRateIsCountedFromTheDevicesReports) {
  auto stream = open();
  auto status = stream->next([](const Event& e) { return e.name == "status" && e.data["devices"].size() == 2; });
  ASSERT_TRUE(status);
  Json id = (*device(*status, "vidpid", "1234:5678"))["id"];
  pads_.reports(1, 250);
  // Well past the first second, the window is full.
  auto start = std::chrono::steady_clock::now();
  int rate = 0, events = 0;
  auto got = stream->next([&](const Event& e) {
    const Json* d = e.name == "input" ? device(e, "id", id) : nullptr;
    if (!d) return false;
    ++events;
    rate = (*d)["rate"];
    return std::chrono::steady_clock::now() - start > 1500ms;
  });
  ASSERT_TRUE(got);
  EXPECT_NEAR(rate, 250, 250 * 0.05);
  // At most one event per frame although the device reports 250 times a second.
  auto spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LE(events, spent / 16 + 2);
}

TEST_F(NativeInputLive, ReadingStopsWhenThePageGoes) {
  {
    auto stream = open();
    ASSERT_TRUE(stream->next([](const Event& e) { return e.name == "status"; }));
    EXPECT_TRUE(input_->reading());
  }
  EXPECT_TRUE(readerStops());
}

TEST_F(NativeInputLive, StreamNeedsTheToken) {
  for (const std::string& token : {std::string(), std::string(47, '0') + "x", kToken.substr(0, 47) + "0"}) {
    auto stream = open(token);
    EXPECT_EQ(stream->status(), 403) << token;
  }
  EXPECT_FALSE(input_->reading());
}

}  // namespace
