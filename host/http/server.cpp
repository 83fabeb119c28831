// The only unit that includes cpp-httplib: it is large, so it stays here.
//
// The library binds, accepts and answers; the connection itself is ours.
// Each request's head is read and checked by request_head before the
// library sees it, within limits and a deadline, and handed over rebuilt:
// framing settled, ranges dropped, form bodies treated as plain bytes. The
// library then matches every route against a one-character path (its route
// patterns are std::regex, which recurses per character) while the router
// works on the real one.
#include "server.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

#include "platform.h"
#include "request_head.h"
#include "text.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kIdleWait = std::chrono::seconds(5);       // for the first byte of a request
constexpr auto kHeadDeadline = std::chrono::seconds(10);  // for the rest of its head
constexpr time_t kIoSeconds = 5;                          // one read or write of a body or answer
constexpr int kMaxThreads = 256;
constexpr std::size_t kShedAtOnce = 32;

// Connections that are waiting on their client (for a request, its head or
// body, or to take an answer) may be shed to make room for a new one.
class Connections {
 public:
  struct Entry {
    explicit Entry(socket_t s) : sock(s) {}
    socket_t sock;
    bool waiting = true;
    // Read by the connection's own thread between its waits: not every
    // system wakes a poll when another thread shuts the socket down.
    std::atomic<bool> shed{false};
    Clock::time_point since = Clock::now();
  };
  using Handle = std::list<Entry>::iterator;

  Handle join(socket_t sock) {
    std::lock_guard<std::mutex> hold(lock_);
    return entries_.emplace(entries_.end(), sock);
  }
  void leave(Handle h) {
    std::lock_guard<std::mutex> hold(lock_);
    entries_.erase(h);
  }
  void setWaiting(Handle h, bool waiting) {
    std::lock_guard<std::mutex> hold(lock_);
    if (h->waiting != waiting) h->since = Clock::now();
    h->waiting = waiting;
  }
  // Ends the `count` connections that have waited on their clients the
  // longest. Several at once, because a shed connection may take a moment
  // to notice (its poll wakes in slices where shutting down wakes no poll)
  // and a queue of new connections would wait that moment for each.
  void shedOldestWaiting(std::size_t count) {
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<Entry*> waiting;
    for (auto& e : entries_)
      if (e.waiting && !e.shed) waiting.push_back(&e);
    count = std::min(count, waiting.size());
    std::partial_sort(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(count), waiting.end(),
                      [](const Entry* a, const Entry* b) { return a->since < b->since; });
    for (std::size_t i = 0; i < count; ++i) shed(*waiting[i]);
  }
  void shedAllWaiting() {
    std::lock_guard<std::mutex> hold(lock_);
    for (auto& e : entries_)
      if (e.waiting && !e.shed) shed(e);
  }

 private:
  static void shed(Entry& e) {
    e.shed = true;
    httplib::detail::shutdown_socket(e.sock);  // wakes its thread with an end of stream
  }
  std::mutex lock_;
  std::list<Entry> entries_;
};

// Set on a thread that could not be started: its connection is closed at once.
thread_local bool tCloseAtOnce = false;

bool startThread(std::function<void()>* job, std::size_t stackBytes) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  if (stackBytes > 0) pthread_attr_setstacksize(&attr, stackBytes);
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  int rc = pthread_create(
      &thread, &attr,
      [](void* p) -> void* {
        std::unique_ptr<std::function<void()>> run(static_cast<std::function<void()>*>(p));
        (*run)();
        return nullptr;
      },
      job);
  pthread_attr_destroy(&attr);
  return rc == 0;
}

// One thread per connection, so that nine slow generator fetches and the
// heartbeat never queue behind each other; capped against a flood, with
// the longest-waiting idle or slow connection shed when the cap is reached.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  ThreadPerConnection(std::shared_ptr<Connections> connections, std::size_t stackBytes)
      : connections_(std::move(connections)), stackBytes_(stackBytes) {}

  void enqueue(std::function<void()> fn) override {
    {
      std::unique_lock<std::mutex> hold(lock_);
      if (active_ >= kMaxThreads) connections_->shedOldestWaiting(kShedAtOnce);
      room_.wait(hold, [this] { return active_ < kMaxThreads; });
      ++active_;
    }
    auto* job = new std::function<void()>([this, fn] {
      fn();
      std::lock_guard<std::mutex> hold(lock_);
      --active_;
      room_.notify_all();
    });
    if (!startThread(job, stackBytes_)) {
      delete job;
      tCloseAtOnce = true;
      fn();
      tCloseAtOnce = false;
      std::lock_guard<std::mutex> hold(lock_);
      --active_;
    }
  }
  // The server is destroyed after this returns, so every connection's
  // thread must be done with it first (only tests ever stop a server).
  void shutdown() override {
    std::unique_lock<std::mutex> hold(lock_);
    room_.wait(hold, [this] { return active_ == 0; });
  }

 private:
  std::shared_ptr<Connections> connections_;
  std::size_t stackBytes_;
  std::mutex lock_;
  std::condition_variable room_;
  int active_ = 0;
};

// The bytes of one connection. A request's head is read here first; the
// library then reads the rebuilt head and exactly the body it frames.
class ConnectionStream : public httplib::Stream {
 public:
  enum class Head { Ready, Closed, Refused };

  ConnectionStream(socket_t sock, const std::atomic<bool>& shed) : sock_(sock), shed_(shed) {}

  // Waits for the next request and reads its head within the limits.
  Head readHead(RequestHead& head, int& status) {
    dropConsumed();
    if (at_ == in_.size()) {
      if (!waitReadable(Clock::now() + kIdleWait) || fill() <= 0) return Head::Closed;
    }
    auto deadline = Clock::now() + kHeadDeadline;
    HeadScanner scanner;
    for (;;) {
      std::string_view bytes(in_.data() + at_, in_.size() - at_);
      auto state = scanner.scan(bytes);
      if (state == HeadScanner::State::Refused) {
        status = scanner.status();
        return Head::Refused;
      }
      if (state == HeadScanner::State::Complete) {
        auto parsed = parseHead(bytes.substr(0, scanner.length()));
        at_ += scanner.length();
        status = parsed.first;
        head = std::move(parsed.second);
        return status == 0 ? Head::Ready : Head::Refused;
      }
      if (!waitReadable(deadline) || fill() <= 0) return Head::Closed;
    }
  }

  // What the library reads next: the rebuilt head, then a body of the given
  // framing (none: an empty body).
  void startRequest(std::string replayHead, std::optional<std::uint64_t> length, bool chunked) {
    replay_ = std::move(replayHead);
    replayAt_ = 0;
    length_ = length;
    chunked_ = chunked;
    framing_ = ChunkedFraming();
    bodyRead_ = 0;
    broken_ = false;
  }
  // Whether the body was read to its end, so the next request starts here.
  bool bodyFinished() const {
    if (broken_) return false;
    return chunked_ ? framing_.done() : bodyRead_ == length_.value_or(0);
  }

  void writeRefusal(int status) {
    const char* reason = status == 414   ? "URI Too Long"
                         : status == 431 ? "Request Header Fields Too Large"
                         : status == 501 ? "Not Implemented"
                         : status == 505 ? "HTTP Version Not Supported"
                                         : "Bad Request";
    std::string body = std::to_string(status) + " " + reason;
    std::string text = "HTTP/1.1 " + body +
                       "\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n"
                       "Content-Length: " +
                       std::to_string(body.size()) + "\r\n\r\n" + body;
    write(text.data(), text.size());
  }

  // Ends the connection so that an answer already sent is not cut off by a
  // reset: stop sending, then read and drop for a moment.
  void closeGently() {
    ::shutdown(sock_, 1);  // SHUT_WR and SD_SEND alike
    auto until = Clock::now() + std::chrono::seconds(1);
    std::size_t dropped = 0;
    char scratch[16384];
    while (dropped < (4u << 20) && waitReadable(until)) {
      auto n = httplib::detail::read_socket(sock_, scratch, sizeof scratch, CPPHTTPLIB_RECV_FLAGS);
      if (n <= 0) break;
      dropped += static_cast<std::size_t>(n);
    }
  }

  bool is_readable() const override {
    return replayAt_ < replay_.size() || at_ < in_.size() ||
           httplib::detail::select_read(sock_, kIoSeconds, 0) > 0;
  }
  bool is_writable() const override { return httplib::detail::select_write(sock_, kIoSeconds, 0) > 0; }

  ssize_t read(char* ptr, std::size_t size) override {
    if (replayAt_ < replay_.size()) {
      auto n = std::min(size, replay_.size() - replayAt_);
      std::memcpy(ptr, replay_.data() + replayAt_, n);
      replayAt_ += n;
      return static_cast<ssize_t>(n);
    }
    if (broken_) return -1;
    if (!chunked_) {
      auto left = length_.value_or(0) - bodyRead_;
      if (left == 0) return 0;
      size = static_cast<std::size_t>(std::min<std::uint64_t>(size, left));
    } else if (framing_.done()) {
      return 0;
    }
    dropConsumed();
    if (at_ == in_.size()) {
      if (!waitReadable(Clock::now() + std::chrono::seconds(kIoSeconds))) return -1;
      if (fill() <= 0) return -1;
    }
    auto n = std::min(size, in_.size() - at_);
    if (chunked_) {
      auto mine = framing_.take(in_.data() + at_, n);
      if (mine < 0) {
        broken_ = true;
        return -1;
      }
      n = static_cast<std::size_t>(mine);
    }
    std::memcpy(ptr, in_.data() + at_, n);
    at_ += n;
    bodyRead_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, std::size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      if (httplib::detail::select_write(sock_, kIoSeconds, 0) <= 0) return -1;
      auto n = httplib::detail::send_socket(sock_, ptr + done, size - done, CPPHTTPLIB_SEND_FLAGS);
      if (n <= 0) return -1;
      done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    httplib::detail::get_remote_ip_and_port(sock_, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    httplib::detail::get_local_ip_and_port(sock_, ip, port);
  }
  socket_t socket() const override { return sock_; }

 private:
  // Waits in short slices, so a shed connection ends within one.
  bool waitReadable(Clock::time_point deadline) const {
    for (;;) {
      if (shed_) return false;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      auto slice = std::min<long long>(left, 250);
      auto ready = httplib::detail::select_read(sock_, 0, static_cast<time_t>(slice * 1000));
      if (ready != 0) return ready > 0;
    }
  }
  // Appends what the socket has (at most 16 KB); 0 at its end, -1 on error.
  ssize_t fill() {
    char chunk[16384];
    auto n = httplib::detail::read_socket(sock_, chunk, sizeof chunk, CPPHTTPLIB_RECV_FLAGS);
    if (n > 0) in_.append(chunk, static_cast<std::size_t>(n));
    return n;
  }
  void dropConsumed() {
    if (at_ == 0) return;
    in_.erase(0, at_);
    at_ = 0;
  }

  socket_t sock_;
  const std::atomic<bool>& shed_;
  std::string in_;  // received and not yet consumed from at_ on
  std::size_t at_ = 0;
  std::string replay_;
  std::size_t replayAt_ = 0;
  std::optional<std::uint64_t> length_;
  bool chunked_ = false;
  ChunkedFraming framing_;
  std::uint64_t bodyRead_ = 0;
  bool broken_ = false;
};

bool routeReadsBody(const std::string& method) {
  return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

bool startsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && sameIgnoringCase(s.substr(0, prefix.size()), prefix);
}

// The head the library reads. Methods it does not know come as TRACE, which
// reaches the pre-routing hook like CONNECT and PRI; the real method is kept
// in the exchange.
std::string libraryHead(const RequestHead& head, std::optional<std::uint64_t> length, bool chunked) {
  std::string out = (libraryMethod(head.method) ? head.method : "TRACE") + " " + head.target + " " + head.version + "\r\n";
  for (const auto& [name, value] : head.headers) {
    if (sameIgnoringCase(name, "Content-Length") || sameIgnoringCase(name, "Transfer-Encoding") ||
        sameIgnoringCase(name, "Range") || sameIgnoringCase(name, "If-Range") ||
        (sameIgnoringCase(name, "Expect") && !chunked && length.value_or(0) == 0))
      continue;
    // Form bodies reach the routes as plain bytes, never the library's form parsers.
    if (sameIgnoringCase(name, "Content-Type") && (startsWithIgnoringCase(value, "multipart/") ||
                                                   startsWithIgnoringCase(value, "application/x-www-form-urlencoded")))
      continue;
    out += name + ": " + value + "\r\n";
  }
  out += chunked ? "Transfer-Encoding: chunked\r\n" : "Content-Length: " + std::to_string(length.value_or(0)) + "\r\n";
  return out + "\r\n";
}

// The request being served on this thread, as read and checked.
struct Exchange {
  RequestHead head;
  std::string path;
  std::multimap<std::string, std::string> query;
  Connections* connections = nullptr;
  Connections::Handle handle;
};
thread_local Exchange* tExchange = nullptr;

HttpRequest toRequest(const Exchange& ex) {
  HttpRequest out;
  out.method = ex.head.method;
  out.path = ex.path;
  out.target = ex.head.target;
  for (const auto& [name, value] : ex.head.headers) out.headers.emplace(name, value);
  out.query = ex.query;
  return out;
}

// A route at work is not waiting on its client and is never shed.
class Working {
 public:
  explicit Working(Exchange& ex) : ex_(ex) { ex_.connections->setWaiting(ex_.handle, false); }
  ~Working() { ex_.connections->setWaiting(ex_.handle, true); }

 private:
  Exchange& ex_;
};

void toResponse(const HttpResponse& in, httplib::Response& out, const httplib::Server* server) {
  out.status = in.status;
  std::string contentType;
  for (const auto& [name, value] : in.headers) {
    bool provided = in.stream || (in.body.empty() && (!in.fixedBody.empty() || in.sizedLength > 0));
    if (provided && name == "Content-Type") {
      contentType = value;
      continue;
    }
    out.set_header(name, value);
  }
  if (in.stream) {
    // Written for as long as the route wants; a stopping server or a client
    // that went away ends it.
    auto stream = in.stream;
    out.set_chunked_content_provider(contentType, [stream, server](std::size_t, httplib::DataSink& sink) {
      stream([&](std::string_view piece) { return server->is_running() && sink.write(piece.data(), piece.size()); });
      sink.done();
      return true;
    });
  } else if (!in.body.empty()) {
    out.body = in.body;
  } else if (in.sizedLength > 0 && in.sizedRead) {
    // One piece at a time through one buffer: the answer's memory stays
    // the same whatever the length. A long download counts as activity, so
    // the idle rule does not end the host in the middle of it.
    auto read = in.sizedRead;
    auto buffer = std::make_shared<std::string>(std::size_t{1} << 16, '\0');
    out.set_content_provider(in.sizedLength, contentType,
                             [read, buffer](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               auto n = read(offset, buffer->data(), std::min(length, buffer->size()));
                               touchActivity();
                               return n > 0 && sink.write(buffer->data(), n);
                             });
  } else if (!in.fixedBody.empty()) {
    auto bytes = in.fixedBody;
    out.set_content_provider(bytes.size(), contentType,
                             [bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               sink.write(bytes.data() + offset, std::min(length, bytes.size() - offset));
                               return true;
                             });
  }
}

class VettingServer : public httplib::Server {
 public:
  VettingServer(std::shared_ptr<Connections> connections) : connections_(std::move(connections)) {}

 private:
  bool process_and_close_socket(socket_t sock) override {
    if (!tCloseAtOnce) serveConnection(sock);
    httplib::detail::shutdown_socket(sock);
    httplib::detail::close_socket(sock);
    return true;
  }

  // One connection: its requests in turn, until one of them ends it.
  void serveConnection(socket_t sock) {
    auto handle = connections_->join(sock);
    ConnectionStream stream(sock, handle->shed);
    while (serveRequest(stream, handle)) {
    }
    connections_->leave(handle);
  }

  // One request, from its head to its answer; false when the connection
  // ends with it.
  bool serveRequest(ConnectionStream& stream, const Connections::Handle& handle) {
    connections_->setWaiting(handle, true);
    Exchange ex;
    ex.connections = connections_.get();
    ex.handle = handle;
    if (!readHead(stream, ex.head)) return false;
    auto framing = framingOf(ex.head);
    stream.startRequest(libraryHead(ex.head, framing.length, framing.chunked), framing.length, framing.chunked);
    bool closed = false;
    if (!routeAndAnswer(stream, ex, framing.last, closed)) return false;
    if (framing.last || closed || !stream.bodyFinished()) {
      stream.closeGently();
      return false;
    }
    return true;
  }

  // Waits for the next head; false when the client closed the connection or
  // the head was refused (and answered here).
  static bool readHead(ConnectionStream& stream, RequestHead& head) {
    int status = 0;
    auto got = stream.readHead(head, status);
    if (got == ConnectionStream::Head::Closed) return false;
    if (got == ConnectionStream::Head::Refused) {
      // Nothing after a refused head can be trusted to start a request.
      stream.writeRefusal(status);
      stream.closeGently();
      return false;
    }
    return true;
  }

  // The body the library may read for a request, and whether the connection
  // ends after its answer.
  struct Framing {
    std::optional<std::uint64_t> length;
    bool chunked = false;
    bool last = false;
  };

  // Only the routes of body-reading methods read a body; any other method's
  // body is left unread and ends the connection after the answer.
  static Framing framingOf(const RequestHead& head) {
    Framing out;
    out.length = head.bodyLength();
    bool reads = routeReadsBody(head.method);
    out.last = !head.keepAlive || (!reads && out.length != std::optional<std::uint64_t>(0));
    if (!reads) out.length = 0;
    out.chunked = reads && head.chunked;
    return out;
  }

  // The library reads the rebuilt head, calls the route (`answer` or
  // `answerWithBody`) and writes its answer; false when nothing could be
  // written.
  bool routeAndAnswer(ConnectionStream& stream, Exchange& ex, bool last, bool& closed) {
    tExchange = &ex;
    bool written = process_request(stream, last, closed, [&ex](httplib::Request& req) {
      ex.path = req.path;
      ex.query.clear();
      for (const auto& [name, value] : req.params) ex.query.emplace(name, value);
      req.path = "/";  // all the library's route patterns ever match
    });
    tExchange = nullptr;
    return written;
  }

  std::shared_ptr<Connections> connections_;
};

class HttpListener : public Listener {
 public:
  explicit HttpListener(std::size_t stackBytes)
      : connections_(std::make_shared<Connections>()), server_(connections_) {
    server_.new_task_queue = [connections = connections_, stackBytes] {
      return new ThreadPerConnection(connections, stackBytes);
    };
    server_.set_socket_options([this](socket_t sock) {
      if (!platform::prepareListener(static_cast<std::intptr_t>(sock))) optionsFailed_ = true;
    });
    server_.set_payload_max_length(kMaxBody + 1);
  }

  bool bind(int port) {
    if (!server_.bind_to_port("127.0.0.1", port) || optionsFailed_) return false;
    // bind_to_port answers the port it bound; ask the socket for port 0.
    port_ = port;
    return true;
  }
  bool bindAny() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    return port_ > 0 && !optionsFailed_;
  }

  std::string address() const override { return "127.0.0.1:" + std::to_string(port_); }
  int port() const override { return port_; }

  void serve(const Router& router) override {
    auto plain = [this, &router](const httplib::Request&, httplib::Response& res) { answer(router, res); };
    auto withBody = [this, &router](const httplib::Request&, httplib::Response& res,
                                    const httplib::ContentReader& reader) { answerWithBody(router, res, reader); };
    const std::string any = "/";
    server_.Get(any, plain);
    server_.Options(any, plain);
    server_.Post(any, withBody);
    server_.Put(any, withBody);
    server_.Patch(any, withBody);
    server_.Delete(any, withBody);
    // CONNECT, TRACE, PRI and every method the library does not know (it
    // reads those as TRACE): no route reads their bodies.
    server_.set_pre_routing_handler([plain](const httplib::Request& req, httplib::Response& res) {
      if (req.method == "CONNECT" || req.method == "TRACE" || req.method == "PRI") {
        plain(req, res);
        return httplib::Server::HandlerResponse::Handled;
      }
      return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.listen_after_bind();
  }

  void stop() override {
    server_.stop();
    connections_->shedAllWaiting();
  }

 private:
  // A request whose body, if any, no route reads.
  void answer(const Router& router, httplib::Response& res) {
    auto& ex = *tExchange;
    auto request = toRequest(ex);
    HttpResponse response;
    {
      Working working(ex);
      router.dispatch(request, response);
    }
    toResponse(response, res, &server_);
  }

  void answerWithBody(const Router& router, httplib::Response& res, const httplib::ContentReader& reader) {
    auto& ex = *tExchange;
    auto request = toRequest(ex);
    std::size_t keep = router.bodyLimit(request);
    auto type = ex.head.header("Content-Type").value_or("");
    if (startsWithIgnoringCase(type, "multipart/")) keep = 0;  // no route reads forms
    auto read = readBody(reader, keep, request);
    HttpResponse response;
    Working working(ex);
    if (read == BodyRead::TooLarge || res.status == 413) {
      // Past the most anything reads: the route sees what was kept and
      // that the body went on, and answers in its own words.
      request.bodyCut = true;
      router.dispatch(request, response);
    } else if (read == BodyRead::Broken) {
      plainError(response, 400, "bad request");
    } else {
      router.dispatch(request, response);
    }
    toResponse(response, res, &server_);
  }

  enum class BodyRead { Whole, TooLarge, Broken };

  // Keeps the first `keep` bytes of the body in the request (marking it cut
  // when more came) and stops reading past the most any route reads.
  static BodyRead readBody(const httplib::ContentReader& reader, std::size_t keep, HttpRequest& request) {
    std::size_t total = 0;
    bool tooLarge = false;
    bool read = reader([&](const char* data, std::size_t n) {
      total += n;
      if (total > kMaxBody + 1) {
        tooLarge = true;
        return false;
      }
      if (request.body.size() < keep) request.body.append(data, std::min(n, keep - request.body.size()));
      if (total > keep) request.bodyCut = true;
      return true;
    });
    if (tooLarge) return BodyRead::TooLarge;
    return read ? BodyRead::Whole : BodyRead::Broken;
  }

  std::shared_ptr<Connections> connections_;
  VettingServer server_;
  int port_ = 0;
  bool optionsFailed_ = false;
};

}  // namespace

Result<std::unique_ptr<Listener>> listenLoopback(int port, std::size_t threadStackBytes) {
  auto listener = std::make_unique<HttpListener>(threadStackBytes);
  bool bound = port == 0 ? listener->bindAny() : listener->bind(port);
  if (!bound) return fault("listen tcp 127.0.0.1:" + std::to_string(port) + ": the address cannot be bound");
  return std::unique_ptr<Listener>(std::move(listener));
}

bool isUs(int port, std::chrono::milliseconds limit) {
  // The client has timeouts per step only; the overall deadline is the wait
  // on its result. A late answer is simply dropped with its thread.
  auto answer = std::make_shared<std::promise<bool>>();
  auto result = answer->get_future();
  std::thread([port, limit, answer] {
    httplib::Client client("127.0.0.1", port);
    auto secs = static_cast<time_t>(limit.count() / 1000);
    auto usecs = static_cast<time_t>((limit.count() % 1000) * 1000);
    client.set_connection_timeout(secs, usecs);
    client.set_read_timeout(secs, usecs);
    client.set_write_timeout(secs, usecs);
    bool first = true, yes = false;
    auto res = client.Get("/ping", [&](const char* data, std::size_t n) {
      if (first) yes = n >= 7 && std::string_view(data, 7) == "korvane";
      first = false;
      return false;  // one read only
    });
    (void)res;
    answer->set_value(yes);
  }).detach();
  if (result.wait_for(limit) != std::future_status::ready) return false;
  return result.get();
}
