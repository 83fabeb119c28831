#pragma once
/// The host's HTTP front without the wire: requests and answers as plain
/// records, the route table with Go-style path cleaning, the request guard,
/// and the JSON answer and request helpers. server.cpp puts it on a socket.
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json.h"
#include "result.h"

/// Header names compare without regard to letter case.
struct HeaderNameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};
using HeaderMap = std::multimap<std::string, std::string, HeaderNameLess>;

struct HttpRequest {
  std::string method;
  std::string path;    // decoded path, without the query
  std::string target;  // raw request target, with the query
  HeaderMap headers;
  std::multimap<std::string, std::string> query;  // decoded query parameters
  std::string body;      // at most the route's body limit
  bool bodyCut = false;  // the body went past the route's limit

  /// The first value of a header, or empty text.
  std::string header(const std::string& name) const;
  std::size_t headerCount(const std::string& name) const { return headers.count(name); }
  /// The first value of a query parameter, or empty text.
  std::string queryValue(const std::string& name) const;
};

struct HttpResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Bytes that live for the whole run (the page, pdf-lib), sent without a
  // copy when `body` is empty.
  std::string_view fixedBody;
  // A body written piece by piece for as long as the route wants (server-
  // sent events); `write` answers false once the client has gone.
  std::function<void(const std::function<bool(std::string_view)>& write)> stream;
  // A body of known length read piece by piece while it is sent (a file),
  // so that no answer holds a large file in memory: `read` copies up to `n`
  // bytes from `offset` and answers how many it copied; 0 ends the
  // connection, the body cut short.
  std::uint64_t sizedLength = 0;
  std::function<std::size_t(std::uint64_t offset, char* out, std::size_t n)> sizedRead;

  void setHeader(const std::string& name, const std::string& value);
  std::string header(const std::string& name) const;
};

using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;

class Guard;
/// A handler behind the guard; the router also asks the guard before a
/// body is kept, so a refused request holds no memory for its body.
struct GuardedHandler {
  const Guard* guard;
  Handler handler;
  void operator()(const HttpRequest& req, HttpResponse& res) const { handler(req, res); }
  operator Handler() const { return handler; }
};

/// How much of a request body a route keeps. Nothing is ever read past
/// kMaxBody + 1 bytes; JSON routes keep the first kJsonLimit bytes.
inline constexpr std::size_t kJsonLimit = 4u << 20;
inline constexpr std::size_t kMaxBody = 64u << 20;

/// The route table: exact paths, the "/gen/" subtree, and "/" for the rest.
class Router {
 public:
  void add(const std::string& path, Handler h, std::size_t bodyLimit = kJsonLimit);
  void add(const std::string& path, GuardedHandler h, std::size_t bodyLimit = kJsonLimit);
  /// Every path that begins with `prefix` (which ends with "/").
  void addSubtree(const std::string& prefix, Handler h, std::size_t bodyLimit = kJsonLimit);
  void addSubtree(const std::string& prefix, GuardedHandler h, std::size_t bodyLimit = kJsonLimit);

  /// How much of this request's body its route keeps: nothing when the
  /// route's guard will refuse the request anyway.
  std::size_t bodyLimit(const HttpRequest& head) const;
  /// Answers one request: redirects unclean paths, then runs the route.
  void dispatch(const HttpRequest& req, HttpResponse& res) const;

 private:
  struct Route {
    Handler handler;
    std::size_t bodyLimit;
    const Guard* guard = nullptr;
  };
  const Route* find(const std::string& path) const;
  std::map<std::string, Route> exact_;
  std::vector<std::pair<std::string, Route>> subtrees_;
};

/// Go's path.Clean for a request path, keeping a final slash.
std::string cleanRequestPath(std::string_view path);

/// Plain-text answer for the page route and the guard ("forbidden", ...).
void plainError(HttpResponse& res, int status, std::string_view message);
/// Makes the regular file at `path` the answer's body, sent in pieces as
/// it is read; false, leaving the answer as it was, when it is no regular
/// file or cannot be opened.
bool fileBody(HttpResponse& res, const std::string& path);
/// A JSON answer: the value's text plus one line feed.
void jsonOut(HttpResponse& res, int status, const Json& value);
/// A JSON answer of text already written as jsonText writes it.
void jsonTextOut(HttpResponse& res, int status, std::string text);
/// The error answer {"error": text}.
void jsonError(HttpResponse& res, int status, const std::string& text);
/// Decodes the request body (already cut at its limit) into the fields.
Result<void> readJSON(const HttpRequest& req, std::initializer_list<JsonField> fields);

/// The wall-clock time of the last activity, in nanoseconds since the epoch.
extern std::atomic<std::int64_t> lastActivity;
void touchActivity();
std::int64_t nowNanos();

/// Compares two texts in time that depends only on their lengths.
bool sameSecret(std::string_view a, std::string_view b);

/// Admits a request to a guarded route only when it is addressed to the
/// listener, comes from no foreign origin and carries the run token.
class Guard {
 public:
  Guard(std::string listenerAddress, std::string token)
      : address_(std::move(listenerAddress)), token_(std::move(token)) {}
  GuardedHandler operator()(Handler h) const;
  /// Why a request is refused (status and text), or status 0 to admit it.
  std::pair<int, const char*> check(const HttpRequest& req) const;
  const std::string& address() const { return address_; }

 private:
  std::string address_;
  std::string token_;
};

/// The page with the first "@KVNTOKEN@" replaced by the token.
std::string servedPage(std::string_view page, std::string_view token);

/// Registers "/", "/ping" and "/lib/pdf-lib.min.js".
void registerFrame(Router& router, const std::string& listenerAddress, std::string page,
                   std::string_view pdfLib);
