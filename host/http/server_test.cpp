// The real server on an ephemeral loopback port, probed by a real client.
#include "server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "assets.h"
#include "files.h"
#include "platform.h"

namespace {

// 48 characters long; the page test's size arithmetic counts on that length, so a token of another
// length changes the sum there.
const std::string kToken = "0123456789abcdef0123456789abcdef0123456789abcdef";

// Each test gets a fixture of its own: a fresh port, router, guard and serving thread. Tests may
// therefore add routes or hold connections open without disturbing the next one.
class LiveServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system choose, so test runs side by side don't compete for one fixed port.
    auto l = listenLoopback(0);
    ASSERT_TRUE(l) << l.error();
    listener_ = std::move(*l);
    // The guard and the page route need the full address, and the port in it is known only once
    // the listener is bound. That is why binding comes first.
    guard_ = std::make_unique<Guard>(listener_->address(), kToken);
    registerFrame(router_, listener_->address(), servedPage(embeddedPage(), kToken), embeddedPdfLib());
    // Echoes the decoded path, so a test can tell a request the guard refused (403) from one that
    // reached the handler with an unreadable body (400).
    router_.add("/api/echo", (*guard_)([](const HttpRequest& req, HttpResponse& res) {
      std::string path;
      if (!readJSON(req, {{"Path", &path}})) return jsonError(res, 400, "bad request");
      Json v = Json::object();
      v["path"] = path;
      jsonOut(res, 200, v);
    }));
    // Reports what the handler received instead of the body itself. The route passes its own body
    // limit, one byte above kMaxBody, so the tests can probe both sides of that boundary.
    router_.add("/api/raw", (*guard_)([](const HttpRequest& req, HttpResponse& res) {
                  jsonOut(res, 200, Json{{"size", req.body.size()}, {"cut", req.bodyCut}});
                }),
                kMaxBody + 1);
    router_.addSubtree("/gen/", (*guard_)([](const HttpRequest&, HttpResponse& res) { res.body = "gen"; }));
    // serve() blocks, so it gets a thread. The thread uses this fixture's listener and router, and
    // TearDown must join it before either is destroyed.
    serving_ = std::thread([this] { listener_->serve(router_); });
    // Wait until the server answers.
    for (int i = 0; i < 3000 && !client().Get("/ping"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The order matters: serve() returns only after stop(), so joining first would wait for ever. A
  // std::thread destroyed while still joinable would end the whole test program.
  void TearDown() override {
    listener_->stop();
    serving_.join();
  }
  // Returns a new client each time, so separate client() calls never share a connection. A test
  // about connection reuse has to keep one client in a variable.
  httplib::Client client() const {
    httplib::Client c("127.0.0.1", listener_->port());
    c.set_read_timeout(60, 0);
    c.set_write_timeout(60, 0);
    return c;
  }
  // The pair of headers the guard accepts: the server's own address as Host, and the token.
  // Leaving out the token gives 403.
  httplib::Headers good() const { return {{"Host", listener_->address()}, {"X-KVN-Token", kToken}}; }
  std::string host() const { return listener_->address(); }

  // Members are destroyed in reverse order, so the router goes last and outlives the listener that
  // serves it, as serve() requires.
  Router router_;
  std::unique_ptr<Guard> guard_;
  std::unique_ptr<Listener> listener_;
  std::thread serving_;
};

// A client that sends bytes as they are, for requests no ordinary client
// would send.
class RawClient {
 public:
  explicit RawClient(int port) {
    // The callback makes the connection on the new socket. If it reports failure, create_socket
    // gives back INVALID_SOCKET, which connected() shows to the test.
    sock_ = httplib::detail::create_socket(
        "127.0.0.1", std::string(), port, AF_INET, 0, false, nullptr, [](socket_t sock, struct addrinfo& ai) {
          return ::connect(sock, ai.ai_addr, static_cast<socklen_t>(ai.ai_addrlen)) == 0;
        });
  }
  ~RawClient() {
    if (sock_ != INVALID_SOCKET) httplib::detail::close_socket(sock_);
  }
  bool connected() const { return sock_ != INVALID_SOCKET; }
  // Sends everything it can; false once the server has stopped taking bytes.
  bool send(const std::string& bytes) {
    // One send may take only part of the bytes, so the loop goes on from the count already sent
    // until all are gone or the socket fails.
    std::size_t done = 0;
    while (done < bytes.size()) {
      auto n = httplib::detail::send_socket(sock_, bytes.data() + done, bytes.size() - done, CPPHTTPLIB_SEND_FLAGS);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  // Ends only the sending direction (1 is the write side): the server sees the end of the input
  // while the answer can still be read.
  void halfClose() { ::shutdown(sock_, 1); }
  // Everything until the server closes (or nothing more comes for `quiet`).
  std::string readAll(int quietSeconds = 30) {
    std::string out;
    char buf[65536];
    // The quiet time is per wait, not overall: each arrival starts it again. A server that keeps
    // the connection open therefore costs the full quiet time after its last byte.
    while (httplib::detail::select_read(sock_, quietSeconds, 0) > 0) {
      auto n = httplib::detail::read_socket(sock_, buf, sizeof buf, 0);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }
  // Whether the server closed the connection (rather than leaving it open).
  bool closedByServer(int waitSeconds = 30) {
    char buf[4096];
    for (;;) {
      // Nothing within the wait means the connection is still open. Bytes that do arrive are
      // thrown away and the wait starts again, so calling this loses any answer not yet read.
      if (httplib::detail::select_read(sock_, waitSeconds, 0) <= 0) return false;
      auto n = httplib::detail::read_socket(sock_, buf, sizeof buf, 0);
      // Zero is an orderly close and a negative count an error such as a reset; both count as
      // closed.
      if (n <= 0) return true;
    }
  }

 private:
  socket_t sock_ = INVALID_SOCKET;
};

// Moves on by one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa". An empty part must not be passed.
int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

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
  // Searching again from one past the first match proves that the token stands in the page exactly
  // once.
  EXPECT_EQ(res->body.find(kToken, at + 1), std::string::npos);
  // The placeholder @KVNTOKEN@ has 10 characters and the token 48, so the served page is 38 bytes
  // longer than the embedded one. Any other change to the page would break this sum.
  EXPECT_EQ(res->body.size(), embeddedPage().size() - 10 + 48);
}

TEST_F(LiveServer, PageRouteTable) {
  struct Case {
    std::string method, target, host;
    int status;
    std::string body;  // prefix
  };
  // An empty host stands for the server's own address. The rows show that the query and the method
  // don't matter to the page, that paths are case-sensitive, and that a foreign Host gets 403 on
  // the page but a plain 404 on an unknown path.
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
    // Gives the other methods a small body; the same requests without any body are covered by the
    // raw request table.
    if (c.method != "GET") req.body = "{}";
    auto res = client().send(req);
    ASSERT_TRUE(res) << c.target;
    EXPECT_EQ(res->status, c.status) << c.method << " " << c.target;
    EXPECT_EQ(res->body.substr(0, c.body.size()), c.body) << c.target;
  }
}

TEST_F(LiveServer, PingAnswersAnyMethodAndStampsActivity) {
  for (const std::string method : {"GET", "HEAD", "POST", "DELETE"}) {
    // Reset before each method, so that every one of them has to set the stamp itself and can't
    // pass on the stamp of the one before.
    lastActivity.store(0);
    httplib::Request req;
    req.method = method;
    req.path = "/ping";
    req.set_header("Host", "anything.example");
    auto res = client().send(req);
    ASSERT_TRUE(res) << method;
    EXPECT_EQ(res->status, 200);
    // An answer to HEAD carries no body, so only its status and headers can be checked.
    if (method != "HEAD") {
      EXPECT_EQ(res->body, "korvane");
    }
    EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
    EXPECT_NE(lastActivity.load(), 0) << method;
  }
}

// Neither the library nor the page may count as activity: the stamp is cleared once, both are
// fetched, and it must still be 0 at the end. The foreign Host shows that the library route does
// not check it.
TEST_F(LiveServer, LibraryIsServedByteForByteWithoutStamp) {
  lastActivity.store(0);
  auto res = client().Get("/lib/pdf-lib.min.js", {{"Host", "elsewhere"}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
  EXPECT_EQ(res->get_header_value("Cache-Control"), "max-age=86400");
  EXPECT_EQ(res->body, std::string(embeddedPdfLib()));
  EXPECT_NE(res->body.find("PDFLib"), std::string::npos);
  client().Get("/", {{"Host", host()}});
  EXPECT_EQ(lastActivity.load(), 0);
}

TEST_F(LiveServer, GuardedRouteFromOutside) {
  // The key is sent as PATH while the handler asks for Path: names are matched without regard to
  // case. The answer also ends in a newline, which the comparison includes.
  auto ok = client().Post("/api/echo", good(), R"({"PATH":"C:\\SC"})", "application/json");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
  EXPECT_EQ(ok->body, "{\"path\":\"C:\\\\SC\"}\n");
  EXPECT_EQ(ok->get_header_value("Content-Type"), "application/json; charset=utf-8");

  auto noToken = client().Post("/api/echo", {{"Host", host()}}, "{}", "application/json");
  ASSERT_TRUE(noToken);
  EXPECT_EQ(noToken->status, 403);
  EXPECT_EQ(noToken->body, "forbidden\n");

  // Sent with good headers, so it is the method that is refused: 405 rather than 403.
  httplib::Request del;
  del.method = "DELETE";
  del.path = "/api/echo";
  del.headers = good();
  auto refused = client().send(del);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 405);
  EXPECT_EQ(refused->body, "method not allowed\n");

  // GET passes the guard, so the 400 comes from the handler, which finds no JSON in an empty body.
  auto emptyGet = client().Get("/api/echo", good());
  ASSERT_TRUE(emptyGet);
  EXPECT_EQ(emptyGet->status, 400);
  EXPECT_EQ(emptyGet->body, "{\"error\":\"bad request\"}\n");
}

// Only "/gen/" is registered, so "/gen" is sent on to it with its query. The client doesn't follow
// redirects unless told to, which is why the 301 itself can be checked.
TEST_F(LiveServer, RedirectsKeepTheQuery) {
  auto res = client().Get("/gen?t=abc", {{"Host", host()}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 301);
  EXPECT_EQ(res->get_header_value("Location"), "/gen/?t=abc");
  auto dots = client().Get("/lib/../index.html", {{"Host", host()}});
  ASSERT_TRUE(dots);
  EXPECT_EQ(dots->status, 301);
  EXPECT_EQ(dots->get_header_value("Location"), "/index.html");
}

// Both bodies carry 5 MiB of filler. In the first the object is complete after 12 bytes and the
// rest is blanks; in the second the closing quote lies beyond the 4 MiB cut, so the string never
// ends.
TEST_F(LiveServer, JsonBodiesAreCutAtFourMiB) {
  // An object that ends within the first 4 MiB is read even when more follows.
  std::string early = R"({"path":"x"})" + std::string(5u << 20, ' ');
  auto a = client().Post("/api/echo", good(), early, "application/json");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->status, 200);
  // One that does not end there is refused.
  std::string late = R"({"path":")" + std::string(5u << 20, 'x') + R"("})";
  auto b = client().Post("/api/echo", good(), late, "application/json");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->status, 400);
  EXPECT_EQ(b->body, "{\"error\":\"bad request\"}\n");
}

// kMaxBody is 67108864 bytes, and this route allows one more. A body of 67108865 bytes arrives
// whole; with 67108866 the handler still runs, but with an empty body and the cut flag set rather
// than with a shortened body.
TEST_F(LiveServer, NothingReadsPastSixtyFourMiB) {
  auto fits = client().Post("/api/raw", good(), std::string(kMaxBody + 1, 'z'), "application/zip");
  ASSERT_TRUE(fits) << httplib::to_string(fits.error());
  EXPECT_EQ(fits->body, "{\"size\":67108865,\"cut\":false}\n");
  auto over = client().Post("/api/raw", good(), std::string(kMaxBody + 2, 'z'), "application/zip");
  ASSERT_TRUE(over);
  EXPECT_EQ(over->body, "{\"size\":0,\"cut\":true}\n");
}

// The 403 is decided without using the body, yet those bytes are on the connection. Left there,
// they would be taken for the start of the next request, which here has to succeed.
TEST_F(LiveServer, RefusedBodiesLeaveTheConnectionUsable) {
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
  // The wait releases the mutex, so the other handlers can enter and count themselves. The 20
  // second limit lets a server that runs handlers one after another answer "alone" instead of
  // hanging.
  router_.add("/api/slow", [&](const HttpRequest&, HttpResponse& res) {
    std::unique_lock<std::mutex> hold(m);
    // Never lowered again. With one handler at a time, only the twelfth could see 12 and answer
    // "together", so the total would still fall short of 12.
    ++inside;
    cv.notify_all();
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
  // All clients must be done before the total is read, and before the locals that the threads and
  // the handler refer to go out of scope.
  for (auto& t : threads) t.join();
  EXPECT_EQ(together.load(), 12);
}

// The fixture's listener is still serving, so a second bind must fail rather than share the port
// or take it over.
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
  // The status is ignored and the body is judged by its beginning: 404 with "korvane" is a yes,
  // and so is "korvane and more", while the shorter "korva" is a no.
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
    // Binding before the thread starts makes the port known here, without having to wait for the
    // other thread to report it.
    int port = other.bind_to_any_port("127.0.0.1");
    std::thread t([&] { other.listen_after_bind(); });
    while (!other.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A limit a busy machine cannot pass: the answer decides, not the time.
    EXPECT_EQ(isUs(port, std::chrono::seconds(20)), c.yes) << c.body;
    // The thread refers to this round's server, so it has to be stopped and joined before the
    // round ends.
    other.stop();
    t.join();
  }
}

TEST(IsUs, NoAnswerInTimeIsNo) {
  httplib::Server slow;
  // The answer is the right one but comes after 1500 ms, past the 800 ms limit below, so only the
  // time can turn it into a no.
  slow.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    res.set_content("korvane", "text/plain");
  });
  int port = slow.bind_to_any_port("127.0.0.1");
  std::thread t([&] { slow.listen_after_bind(); });
  while (!slow.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(isUs(port, std::chrono::milliseconds(800)));
  slow.stop();
  t.join();

  // Takes a port from the system and lets it go again, which gives a number where no listener is
  // expected. The refused connection must also be a plain no.
  auto closed = listenLoopback(0);
  ASSERT_TRUE(closed);
  int freePort = (*closed)->port();
  closed->reset();
  EXPECT_FALSE(isUs(freePort, std::chrono::milliseconds(800)));
}

TEST_F(LiveServer, RawRequestsAreAnsweredInTheirOwnWords) {
  const std::string h = "Host: " + host() + "\r\n";
  const std::string t = "X-KVN-Token: " + kToken + "\r\n";
  struct Case {
    std::string name, bytes, answer;  // the answer's first line, then a part of it
    std::string contains;
    bool halfClose;
  };
  // The two rows with a NUL pass their length, 33 bytes, because a literal alone would end at the
  // NUL. The endless lines carry no line end at all, so they have to be refused for their length
  // while still arriving.
  const Case cases[] = {
      {"bodiless POST to the page", "POST / HTTP/1.1\r\n" + h + "Connection: close\r\n\r\n", "HTTP/1.1 200", "<!DOCTYPE html>", false},
      {"bodiless PUT to ping, half-closed", "PUT /ping HTTP/1.1\r\n" + h + "\r\n", "HTTP/1.1 200", "korvane", true},
      {"bodiless POST to ping, half-closed", "POST /ping HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 200", "korvane", true},
      {"unknown method with the token", "PROPFIND /api/echo HTTP/1.1\r\n" + h + t + "Connection: close\r\n\r\n", "HTTP/1.1 405", "method not allowed", false},
      {"unknown method without it", "PROPFIND /api/echo HTTP/1.1\r\n" + h + "Connection: close\r\n\r\n", "HTTP/1.1 403", "forbidden", false},
      {"lower-case method with the token", "get /api/echo HTTP/1.1\r\n" + h + t + "Connection: close\r\n\r\n", "HTTP/1.1 405", "method not allowed", false},
      {"unknown method with a body", "BREW /ping HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", "HTTP/1.1 200", "korvane", false},
      {"NUL in the target", std::string("GET /ping\0x HTTP/1.1\r\nHost: x\r\n\r\n", 33), "HTTP/1.1 400", "", false},
      {"NUL in a header", std::string("GET /ping HTTP/1.1\r\nHost: x\0y\r\n\r\n", 33), "HTTP/1.1 400", "", false},
      {"two different lengths", "POST /ping HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", "HTTP/1.1 400", "", false},
      {"length and chunks", "POST /ping HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 400", "", false},
      {"unknown coding", "POST /ping HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip\r\n\r\n", "HTTP/1.1 501", "", false},
      {"HTTP/2.0", "GET /ping HTTP/2.0\r\nHost: x\r\n\r\n", "HTTP/1.1 505", "", false},
      {"folded header", "GET /ping HTTP/1.1\r\nHost: x\r\n folded\r\n\r\n", "HTTP/1.1 400", "", false},
      {"endless request line", "GET /" + std::string(20000, 'a'), "HTTP/1.1 414", "", false},
      {"endless header line", "GET /ping HTTP/1.1\r\nX-Long: " + std::string(20000, 'a'), "HTTP/1.1 431", "", false},
      {"header flood", "GET /ping HTTP/1.1\r\n" + [] {
         std::string many;
         // 200 short lines, under two kilobytes together: no single line is long, unlike in the
         // row before.
         for (int i = 0; i < 200; ++i) many += "X-" + std::to_string(i) + ": v\r\n";
         return many;
       }() + "\r\n", "HTTP/1.1 431", "", false},
      {"chunked body with an endless size line", "POST /api/echo HTTP/1.1\r\n" + h + t + "Transfer-Encoding: chunked\r\n\r\n" + std::string(20000, '1'), "HTTP/1.1 400", "", false},
      {"chunked JSON", "POST /api/echo HTTP/1.1\r\n" + h + t + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n4\r\n{\"pa\r\n9\r\nth\":\"c\"}\r\n0\r\n\r\n", "HTTP/1.1 200", "{\"path\":\"c\"}", false},
  };
  for (const auto& c : cases) {
    RawClient raw(listener_->port());
    ASSERT_TRUE(raw.connected());
    // The result is left unchecked because the server may refuse an overlong line and stop reading
    // before all of it is sent. The answer decides.
    raw.send(c.bytes);
    if (c.halfClose) raw.halfClose();
    auto answer = raw.readAll();
    EXPECT_EQ(answer.substr(0, c.answer.size()), c.answer) << c.name << ": " << answer.substr(0, 200);
    // Searching for an empty part always succeeds, so a row without one is judged by its status
    // line alone.
    EXPECT_NE(answer.find(c.contains), std::string::npos) << c.name << ": " << answer.substr(0, 200);
  }
}

TEST_F(LiveServer, PipelinedRequestsAreAnsweredInOrder) {
  RawClient raw(listener_->port());
  ASSERT_TRUE(raw.connected());
  const std::string ping = "GET /ping HTTP/1.1\r\nHost: x\r\n\r\n";
  // Unlike the pings, this one answers 404, which gives the order check a landmark between them.
  const std::string page = "GET /favicon.ico HTTP/1.1\r\nHost: " + host() + "\r\n\r\n";
  // All four requests go out in one send. The server must keep the bytes it has read beyond one
  // request and use them for the next; only the last asks for the connection to be closed.
  raw.send(ping + "POST /ping HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc" + page +
           "GET /ping HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  // Answered at once and then closed: nothing waits for the idle limit.
  auto answer = raw.readAll(3);
  EXPECT_EQ(countOf(answer, "HTTP/1.1 200"), 3) << answer;
  EXPECT_EQ(countOf(answer, "korvane"), 3);
  auto notFound = answer.find("404 page not found");
  EXPECT_NE(notFound, std::string::npos);
  // The second "korvane" belongs to the POST, which was sent before the 404 request, so it must
  // also come before it in the answer.
  EXPECT_LT(answer.find("korvane", answer.find("korvane") + 1), notFound);
}

TEST_F(LiveServer, UnreadBodyEndsTheConnection) {
  // A GET's body is never read: it must not become the next request.
  RawClient raw(listener_->port());
  // A complete request of 31 bytes, sent as the body of another. Were it taken for a request,
  // "korvane" would appear twice in the answer.
  const std::string smuggled = "GET /ping HTTP/1.1\r\nHost: x\r\n\r\n";
  raw.send("GET /ping HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(smuggled.size()) + "\r\n\r\n" +
           smuggled);
  auto answer = raw.readAll();
  EXPECT_EQ(countOf(answer, "korvane"), 1) << answer;
}

TEST_F(LiveServer, LongPathsRangesAndFormNamesOnSmallStacks) {
  // Each was matched by a std::regex that recurses per character.
  const std::string h = "Host: " + host() + "\r\n";
  std::string multipartBody = "--b\r\nContent-Disposition: form-data; name=\"" + std::string(7900, 'n') +
                              "\"\r\n\r\nvalue\r\n--b--\r\n";
  const std::string requests[] = {
      "GET /" + std::string(7950, 'a') + " HTTP/1.1\r\n" + h + "Connection: close\r\n\r\n",
      "GET /index.html HTTP/1.1\r\n" + h + "Range: bytes=" + std::string(7900, '1') + "-\r\nConnection: close\r\n\r\n",
      "GET /index.html HTTP/1.1\r\n" + h + "Range: bytes=" + [] {
        // Builds 2601 ranges in 7802 bytes, so the header is long in its number of parts, where
        // the request before it has one long number.
        std::string r;
        for (int i = 0; i < 2600; ++i) r += "0-,";
        return r + "0-";
      }() + "\r\nConnection: close\r\n\r\n",
      "POST /api/echo HTTP/1.1\r\n" + h + "X-KVN-Token: " + kToken +
          "\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: " +
          std::to_string(multipartBody.size()) + "\r\nConnection: close\r\n\r\n" + multipartBody,
  };
  for (const auto& r : requests) {
    RawClient raw(listener_->port());
    raw.send(r);
    auto answer = raw.readAll();
    // Any status will do. What counts is that the server is still there to answer, which a stack
    // overflow would prevent.
    EXPECT_EQ(answer.substr(0, 9), "HTTP/1.1 ") << r.substr(0, 60);
  }
  auto page = client().Get("/index.html", {{"Host", host()}, {"Range", "bytes=0-9"}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);  // ranges are not served: the whole page
  EXPECT_EQ(page->body.size(), servedPage(embeddedPage(), kToken).size());
}

TEST_F(LiveServer, PingAnswersWhileSlowSendersHoldEveryThread) {
  // More connections than threads, each sending its head a byte a second.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 300; ++i) {
    slow.push_back(std::make_unique<RawClient>(listener_->port()));
    // The head has no blank line to end it, so each connection stays in the middle of its header.
    slow.back()->send("GET /ping HTTP/1.1\r\nHost: x\r\nX-Slow: ");
  }
  std::atomic<bool> done{false};
  // From here on only this thread uses the slow clients, so they need no lock. It stops after
  // about 30 rounds even if nobody sets the flag.
  std::thread feeder([&] {
    for (int second = 0; second < 30 && !done; ++second) {
      for (auto& s : slow) s->send("a");
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  });
  auto c = client();
  c.set_connection_timeout(20, 0);
  c.set_read_timeout(20, 0);
  auto res = c.Get("/ping");
  // Set and joined before the assertion: a failed ASSERT returns at once, and destroying a thread
  // that is still running would end the test program.
  done = true;
  feeder.join();
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->body, "korvane");
}

TEST_F(LiveServer, HeadsMustArriveWithinTheirDeadline) {
  // A head sent a byte a second never ends: it is cut off, not waited for.
  RawClient raw(listener_->port());
  ASSERT_TRUE(raw.send("GET /ping HTTP/1.1\r\nHost: x\r\nX-Slow: "));
  bool closed = false;
  for (int second = 0; second < 30 && !closed; ++second) {
    raw.send("a");
    // The one second wait for the close also paces the loop, so the bytes go out about one a
    // second for at most some 30 seconds. The head deadline must fall within that time.
    closed = raw.closedByServer(1);
  }
  EXPECT_TRUE(closed);
}

// A file answer is sent as it is read, byte for byte, with its length and
// type; a name that is no regular file is no answer (a pipe would wait for
// a writer for ever).
TEST_F(LiveServer, FileAnswersAreSentAsTheyAreRead) {
  // The process id keeps test runs at the same time out of each other's folder.
  auto dir = fs::temp_directory_path() / ("korvane-file-body-" + std::to_string(platform::processId()));
  fs::create_directories(dir);
  std::string data;
  // Counting numbers joined by commas, a little over 3 MiB: because the text keeps changing, a
  // block that is lost, repeated or out of place shows in the comparison.
  for (int i = 0; data.size() < (3u << 20) + 17; ++i) data += std::to_string(i) + ",";
  auto file = fromPath(dir / "SC-LIVE-20250314-211502-settings.zip");
  { std::ofstream(toPath(file), std::ios::binary) << data; }
  // With f=dir the handler offers the folder instead of the file, and fileBody must refuse it. The
  // type is set only after fileBody has succeeded, so the 404 is not labelled as a zip.
  router_.add("/api/file", (*guard_)([&](const HttpRequest& req, HttpResponse& res) {
    if (!fileBody(res, req.queryValue("f") == "dir" ? fromPath(dir) : file)) return plainError(res, 404, "gone");
    res.setHeader("Content-Type", "application/zip");
  }));
  auto res = client().Get("/api/file", good());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/zip");
  EXPECT_EQ(res->get_header_value("Content-Length"), std::to_string(data.size()));
  // Compared inside EXPECT_TRUE so that a failure doesn't print two texts of 3 MiB each.
  EXPECT_TRUE(res->body == data);
  auto folder = client().Get("/api/file?f=dir", good());
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->status, 404);
  std::error_code ec;
  // The error_code form doesn't throw on a file system error, so a failed cleanup can't fail the
  // test.
  fs::remove_all(dir, ec);
}
