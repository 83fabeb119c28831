// The real server on an ephemeral loopback port, probed by a real client.
#include "server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "assets.h"

namespace {

// Forty-eight characters long; the page-size check below counts on that.
const std::string kToken = "0123456789abcdef0123456789abcdef0123456789abcdef";

class LiveServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system pick, so address() is known only once this succeeds. The guard and
    // the page are given that address, so binding comes first.
    auto l = listenLoopback(0);
    ASSERT_TRUE(l) << l.error();
    listener_ = std::move(*l);
    guard_ = std::make_unique<Guard>(listener_->address(), kToken);
    registerFrame(router_, listener_->address(), servedPage(embeddedPage(), kToken), embeddedPdfLib());
    router_.add("/api/echo", (*guard_)([](const HttpRequest& req, HttpResponse& res) {
      std::string path;
      if (!readJSON(req, {{"Path", &path}})) return jsonError(res, 400, "bad request");
      Json v = Json::object();
      v["path"] = path;
      jsonOut(res, 200, v);
    }));
    // Reports how much body was kept and whether it was cut. The limit of kMaxBody + 1 lets a body
    // one byte past kMaxBody arrive whole, so a test can probe both sides of the boundary.
    router_.add("/api/raw", (*guard_)([](const HttpRequest& req, HttpResponse& res) {
                  jsonOut(res, 200, Json{{"size", req.body.size()}, {"cut", req.bodyCut}});
                }),
                kMaxBody + 1);
    router_.addSubtree("/gen/", (*guard_)([](const HttpRequest&, HttpResponse& res) { res.body = "gen"; }));
    // serve() blocks until stop(), so it gets its own thread; router_ must live until TearDown has
    // joined it.
    serving_ = std::thread([this] { listener_->serve(router_); });
    // Wait until the server answers.
    for (int i = 0; i < 200 && !client().Get("/ping"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  void TearDown() override {
    listener_->stop();
    serving_.join();
  }
  // Each call makes a new client and so a new connection. The 60 s limits leave room for the 64
  // MiB bodies and for handlers that wait up to 20 s.
  httplib::Client client() const {
    httplib::Client c("127.0.0.1", listener_->port());
    c.set_read_timeout(60, 0);
    c.set_write_timeout(60, 0);
    return c;
  }
  httplib::Headers good() const { return {{"Host", listener_->address()}, {"X-KVN-Token", kToken}}; }
  std::string host() const { return listener_->address(); }

  Router router_;
  std::unique_ptr<Guard> guard_;
  std::unique_ptr<Listener> listener_;
  std::thread serving_;
};

}  // namespace

TEST_F(LiveServer, ServesThePageWithItsTokenOnce) {
  auto res = client().Get("/", {{"Host", host()}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
  EXPECT_EQ(res->get_header_value("X-Frame-Options"), "DENY");
  EXPECT_EQ(res->body, servedPage(embeddedPage(), kToken));
  EXPECT_EQ(res->body.find("@KVNTOKEN@"), std::string::npos);
  auto at = res->body.find(kToken);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(res->body.find(kToken, at + 1), std::string::npos);
  // The 10-character placeholder @KVNTOKEN@ gives way to the 48-character token, so the page must
  // grow by exactly 38 bytes.
  EXPECT_EQ(res->body.size(), embeddedPage().size() - 10 + 48);
}

TEST_F(LiveServer, PageRouteTable) {
  struct Case {
    std::string method, target, host;
    int status;
    std::string body;  // prefix
  };
  // An empty host stands for the listener's own address. The last two rows show the order of
  // checks: a foreign Host gets 403 on the page but 404 on an unknown path, so the route lookup
  // comes before the Host check.
  const Case cases[] = {
      {"GET", "/index.html", "", 200, "<!DOCTYPE html>"},
      {"GET", "/?x=1&y", "", 200, "<!DOCTYPE html>"},
      {"POST", "/", "", 200, "<!DOCTYPE html>"},
      {"PUT", "/", "", 200, "<!DOCTYPE html>"},
      {"GET", "/INDEX.HTML", "", 404, "404 page not found\n"},
      {"GET", "/favicon.ico", "", 404, "404 page not found\n"},
      {"GET", "/api/sc/installs/", "", 404, "404 page not found\n"},
      {"GET", "/", "localhost:" + std::to_string(listener_->port()), 403, "forbidden\n"},
      {"GET", "/favicon.ico", "localhost", 404, "404 page not found\n"},
  };
  for (const auto& c : cases) {
    httplib::Request req;
    req.method = c.method;
    req.path = c.target;
    req.set_header("Host", c.host.empty() ? host() : c.host);
    if (c.method != "GET") req.body = "{}";
    auto res = client().send(req);
    ASSERT_TRUE(res) << c.target;
    EXPECT_EQ(res->status, c.status) << c.method << " " << c.target;
    EXPECT_EQ(res->body.substr(0, c.body.size()), c.body) << c.target;
  }
}

TEST_F(LiveServer, PingAnswersAnyMethodAndStampsActivity) {
  for (const std::string method : {"GET", "HEAD", "POST", "DELETE"}) {
    // Cleared every round, since the pings in SetUp and the previous method have already stamped
    // it.
    lastActivity.store(0);
    httplib::Request req;
    req.method = method;
    req.path = "/ping";
    req.set_header("Host", "anything.example");
    auto res = client().send(req);
    ASSERT_TRUE(res) << method;
    EXPECT_EQ(res->status, 200);
    if (method != "HEAD") {
      EXPECT_EQ(res->body, "korvane");
    }
    EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
    EXPECT_NE(lastActivity.load(), 0) << method;
  }
}

TEST_F(LiveServer, LibraryIsServedByteForByteWithoutStamp) {
  lastActivity.store(0);
  auto res = client().Get("/lib/pdf-lib.min.js", {{"Host", "elsewhere"}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
  EXPECT_EQ(res->get_header_value("Cache-Control"), "max-age=86400");
  EXPECT_EQ(res->body, std::string(embeddedPdfLib()));
  EXPECT_NE(res->body.find("PDFLib"), std::string::npos);
  // The page is fetched too before the check: a stamp left by either request would make it fail.
  client().Get("/", {{"Host", host()}});
  EXPECT_EQ(lastActivity.load(), 0);
}

TEST_F(LiveServer, GuardedRouteFromOutside) {
  // The key is PATH while the handler asks for Path: names match without regard to case. The
  // escaped backslash decodes to a single one and is escaped again in the reply.
  auto ok = client().Post("/api/echo", good(), R"({"PATH":"C:\\SC"})", "application/json");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
  EXPECT_EQ(ok->body, "{\"path\":\"C:\\\\SC\"}\n");
  EXPECT_EQ(ok->get_header_value("Content-Type"), "application/json; charset=utf-8");

  auto noToken = client().Post("/api/echo", {{"Host", host()}}, "{}", "application/json");
  ASSERT_TRUE(noToken);
  EXPECT_EQ(noToken->status, 403);
  EXPECT_EQ(noToken->body, "forbidden\n");

  httplib::Request del;
  del.method = "DELETE";
  del.path = "/api/echo";
  del.headers = good();
  auto refused = client().send(del);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 405);
  EXPECT_EQ(refused->body, "method not allowed\n");

  // The guard lets GET through; the 400 comes from readJSON, which finds no JSON in an empty body.
  auto emptyGet = client().Get("/api/echo", good());
  ASSERT_TRUE(emptyGet);
  EXPECT_EQ(emptyGet->status, 400);
  EXPECT_EQ(emptyGet->body, "{\"error\":\"bad request\"}\n");
}

TEST_F(LiveServer, RedirectsKeepTheQuery) {
  auto res = client().Get("/gen?t=abc", {{"Host", host()}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 301);
  EXPECT_EQ(res->get_header_value("Location"), "/gen/?t=abc");
  // The segment /lib/.. cancels out, leaving /index.html, and the client is redirected there
  // rather than served directly.
  auto dots = client().Get("/lib/../index.html", {{"Host", host()}});
  ASSERT_TRUE(dots);
  EXPECT_EQ(dots->status, 301);
  EXPECT_EQ(dots->get_header_value("Location"), "/index.html");
}

TEST_F(LiveServer, JsonBodiesAreCutAtFourMiB) {
  // An object that ends within the first 4 MiB is read even when more follows.
  std::string early = R"({"path":"x"})" + std::string(5u << 20, ' ');
  // The 5 MiB of spaces carry the body past the 4 MiB mark, but the object itself closes after 12
  // bytes.
  auto a = client().Post("/api/echo", good(), early, "application/json");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->status, 200);
  // One that does not end there is refused.
  std::string late = R"({"path":")" + std::string(5u << 20, 'x') + R"("})";
  // The string value is still open at the 4 MiB mark, so the kept part is not complete JSON.
  auto b = client().Post("/api/echo", good(), late, "application/json");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->status, 400);
  EXPECT_EQ(b->body, "{\"error\":\"bad request\"}\n");
}

TEST_F(LiveServer, NothingReadsPastSixtyFourMiB) {
  // 67108865 bytes is exactly the route's limit: kept whole, nothing cut.
  auto fits = client().Post("/api/raw", good(), std::string(kMaxBody + 1, 'z'), "application/zip");
  ASSERT_TRUE(fits) << httplib::to_string(fits.error());
  EXPECT_EQ(fits->body, "{\"size\":67108865,\"cut\":false}\n");
  // One byte more exceeds the server's payload limit. The body is refused before any of it is
  // kept, yet the route still runs and answers, with size 0 and the cut flag set.
  auto over = client().Post("/api/raw", good(), std::string(kMaxBody + 2, 'z'), "application/zip");
  ASSERT_TRUE(over);
  EXPECT_EQ(over->body, "{\"size\":0,\"cut\":true}\n");
}

TEST_F(LiveServer, RefusedBodiesLeaveTheConnectionUsable) {
  // One client is reused so that both requests can share a connection. If the refused request left
  // its body unread there, those bytes would be taken for the start of the next request.
  httplib::Client c = client();
  c.set_keep_alive(true);
  auto refused = c.Post("/api/echo", {{"Host", host()}}, R"({"path":"a"})", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 403);
  auto next = c.Post("/api/echo", good(), R"({"path":"b"})", "application/json");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->status, 200);
}

TEST_F(LiveServer, SlowHandlersRunAtTheSameTime) {
  // Twelve requests must all be inside their handler at once.
  std::mutex m;
  std::condition_variable cv;
  int inside = 0;
  router_.add("/api/slow", [&](const HttpRequest&, HttpResponse& res) {
    std::unique_lock<std::mutex> hold(m);
    ++inside;
    cv.notify_all();
    // The twelfth arrival satisfies every waiter. If requests ran one after another, the first
    // would give up after 20 s with "alone", well inside the client's 60 s read limit, so the
    // count fails and not the connection.
    bool all = cv.wait_for(hold, std::chrono::seconds(20), [&] { return inside >= 12; });
    res.body = all ? "together" : "alone";
  });
  std::vector<std::thread> threads;
  std::atomic<int> together{0};
  for (int i = 0; i < 12; ++i)
    threads.emplace_back([&] {
      auto res = client().Get("/api/slow");
      if (res && res->body == "together") ++together;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(together.load(), 12);
}

TEST_F(LiveServer, SecondListenerCannotTakeTheSamePort) {
  auto second = listenLoopback(listener_->port());
  EXPECT_FALSE(second);
}

TEST(IsUs, TableOfAnswers) {
  struct Case {
    int status;
    std::string body;
    bool yes;
  };
  // Only the first seven bytes of the body decide: the status is ignored, trailing text is
  // accepted, and the five bytes of "korva" are too few.
  const Case cases[] = {
      {200, "korvane", true},
      {404, "korvane", true},
      {200, "korvane and more", true},
      {200, "korva", false},
      {200, "other program", false},
  };
  for (const auto& c : cases) {
    httplib::Server other;
    other.Get("/ping", [&](const httplib::Request&, httplib::Response& res) {
      res.status = c.status;
      res.set_content(c.body, "text/plain");
    });
    int port = other.bind_to_any_port("127.0.0.1");
    std::thread t([&] { other.listen_after_bind(); });
    while (!other.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(isUs(port, std::chrono::milliseconds(800)), c.yes) << c.body;
    other.stop();
    t.join();
  }
}

TEST(IsUs, NoAnswerInTimeIsNo) {
  httplib::Server slow;
  slow.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
    // Longer than the 800 ms limit below, so isUs gives up while this handler is still asleep.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    res.set_content("korvane", "text/plain");
  });
  int port = slow.bind_to_any_port("127.0.0.1");
  std::thread t([&] { slow.listen_after_bind(); });
  while (!slow.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(isUs(port, std::chrono::milliseconds(800)));
  slow.stop();
  t.join();

  auto closed = listenLoopback(0);
  ASSERT_TRUE(closed);
  int freePort = (*closed)->port();
  // Result's operator-> reaches the unique_ptr itself, so this destroys the listener. Nothing
  // serves the port from here on, and isUs must say no.
  closed->reset();
  EXPECT_FALSE(isUs(freePort, std::chrono::milliseconds(800)));
}
