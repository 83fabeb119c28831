// The only unit that includes cpp-httplib: it is large, so it stays here.
#include "server.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform.h"

namespace {

// One thread per connection, so that nine slow generator fetches and the
// heartbeat never queue behind each other; capped against a flood.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override {
    {
      std::unique_lock<std::mutex> hold(lock_);
      room_.wait(hold, [this] { return active_ < kMaxThreads; });
      ++active_;
    }
    std::thread([this, fn = std::move(fn)] {
      fn();
      std::lock_guard<std::mutex> hold(lock_);
      --active_;
      room_.notify_all();
    }).detach();
  }
  // The server is destroyed after this returns, so every connection's
  // thread must be done with it first (only tests ever stop a server).
  void shutdown() override {
    std::unique_lock<std::mutex> hold(lock_);
    room_.wait(hold, [this] { return active_ == 0; });
  }

 private:
  static constexpr int kMaxThreads = 256;
  std::mutex lock_;
  std::condition_variable room_;
  int active_ = 0;
};

HttpRequest toRequest(const httplib::Request& in) {
  HttpRequest out;
  out.method = in.method;
  out.path = in.path;
  out.target = in.target;
  for (const auto& [name, value] : in.headers) {
    // httplib adds its own pseudo-headers after the client's.
    if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
      continue;
    out.headers.emplace(name, value);
  }
  for (const auto& [name, value] : in.params) out.query.emplace(name, value);
  return out;
}

void toResponse(const HttpResponse& in, httplib::Response& out) {
  out.status = in.status;
  std::string contentType;
  for (const auto& [name, value] : in.headers) {
    if (in.body.empty() && !in.fixedBody.empty() && name == "Content-Type") {
      contentType = value;
      continue;
    }
    out.set_header(name, value);
  }
  if (!in.body.empty()) {
    out.body = in.body;
  } else if (!in.fixedBody.empty()) {
    auto bytes = in.fixedBody;
    out.set_content_provider(bytes.size(), contentType,
                             [bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               sink.write(bytes.data() + offset, std::min(length, bytes.size() - offset));
                               return true;
                             });
  }
}

class HttpListener : public Listener {
 public:
  HttpListener() {
    server_.new_task_queue = [] { return new ThreadPerConnection; };
    server_.set_socket_options([this](socket_t sock) {
      if (!platform::prepareListener(static_cast<std::intptr_t>(sock))) optionsFailed_ = true;
    });
    server_.set_keep_alive_timeout(5);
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
    auto plain = [&router](const httplib::Request& req, httplib::Response& res) {
      auto request = toRequest(req);
      HttpResponse response;
      router.dispatch(request, response);
      toResponse(response, res);
    };
    auto withBody = [&router](const httplib::Request& req, httplib::Response& res,
                              const httplib::ContentReader& reader) {
      auto request = toRequest(req);
      HttpResponse response;
      std::size_t keep = router.bodyLimit(req.path), total = 0;
      bool tooLarge = false;
      auto receive = [&](const char* data, std::size_t n) {
        total += n;
        if (total > kMaxBody + 1) {
          tooLarge = true;
          return false;
        }
        if (request.body.size() < keep)
          request.body.append(data, std::min(n, keep - request.body.size()));
        if (total > keep) request.bodyCut = true;
        return true;
      };
      bool read = req.is_multipart_form_data()
                      ? reader([](const httplib::MultipartFormData&) { return true; },
                               [&](const char*, std::size_t n) {
                                 total += n;
                                 return total <= kMaxBody + 1 || !(tooLarge = true);
                               })
                      : reader(receive);
      if (tooLarge || res.status == 413) {
        // Past the most anything reads: the route sees what was kept and
        // that the body went on, and answers in its own words.
        request.bodyCut = true;
        router.dispatch(request, response);
      } else if (!read) {
        plainError(response, 400, "bad request");
      } else {
        if (req.is_multipart_form_data()) request.body.clear();
        router.dispatch(request, response);
      }
      toResponse(response, res);
    };
    const std::string any = R"([\s\S]*)";
    server_.Get(any, plain);
    server_.Options(any, plain);
    server_.Post(any, withBody);
    server_.Put(any, withBody);
    server_.Patch(any, withBody);
    server_.Delete(any, withBody);
    // httplib has no table for these methods; they carry no body we read.
    server_.set_pre_routing_handler([plain](const httplib::Request& req, httplib::Response& res) {
      if (req.method == "CONNECT" || req.method == "TRACE" || req.method == "PRI") {
        plain(req, res);
        return httplib::Server::HandlerResponse::Handled;
      }
      return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.listen_after_bind();
  }

  void stop() override { server_.stop(); }

 private:
  httplib::Server server_;
  int port_ = 0;
  bool optionsFailed_ = false;
};

}  // namespace

Result<std::unique_ptr<Listener>> listenLoopback(int port) {
  auto listener = std::make_unique<HttpListener>();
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
