/*
 * Answers HTTP requests held as plain records: a route table picks a handler by path, and small
 * helpers fill in the response. The server first asks bodyLimit how much of a body to keep, then
 * calls dispatch, which redirects an unclean path and otherwise runs the handler; both use the
 * same lookup. A guarded route keeps its guard beside the handler for bodyLimit, while the wrapped
 * handler runs the same check again. Admitted guarded requests and pings stamp the shared
 * lastActivity. The table has no lock, so routes must be added before requests are served from
 * several threads.
 */
#include "router.h"
#include "text.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <system_error>

#include "files.h"
#include "platform.h"

std::atomic<std::int64_t> lastActivity{0};

std::int64_t nowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void touchActivity() { lastActivity.store(nowNanos()); }

namespace {

// Percent-encodes a path for a Location header, leaving what a path may
// hold as it is.
std::string escapePath(std::string_view path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned bytes keep c >> 4 within 0 to 15 for non-ASCII text too; a negative char would index
  // outside the hex digits.
  for (unsigned char c : path) {
    // '?', '#' and '%' are not in the set, so a decoded path that holds them cannot start a query,
    // a fragment or an escape in the Location.
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 std::string_view("-._~$&+,/:;=@").find(static_cast<char>(c)) != std::string_view::npos;
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // A space, byte 0x20, becomes "%20": the high four bits pick '2', the low four pick '0'.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Works in one pass over the input, so the '&' of an entity just written is not escaped again.
std::string htmlEscape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&#34;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

void redirect(const HttpRequest& req, HttpResponse& res, const std::string& path) {
  std::string location = escapePath(path);
  // The query comes from the raw target and is still encoded, so it is appended after escaping;
  // escaping it too would turn its '%' into "%25".
  if (auto q = req.target.find('?'); q != std::string::npos) location += req.target.substr(q);
  res.status = 301;
  res.setHeader("Location", location);
  if (req.method == "GET" || req.method == "HEAD") {
    res.setHeader("Content-Type", "text/html; charset=utf-8");
    res.body = "<a href=\"" + htmlEscape(location) + "\">Moved Permanently</a>.\n\n";
  }
}

}  // namespace

// Names that differ only in case are neither less nor greater, which is how the multimap and the
// response's header search recognise equal names. When one name is the start of the other, the
// shorter sorts first.
bool HeaderNameLess::operator()(const std::string& a, const std::string& b) const {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    char x = lowerAscii(a[i]), y = lowerAscii(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// A missing header and one sent empty both give empty text; headerCount tells them apart.
std::string HttpRequest::header(const std::string& name) const {
  auto it = headers.find(name);
  return it == headers.end() ? std::string() : it->second;
}

std::string HttpRequest::queryValue(const std::string& name) const {
  auto it = query.find(name);
  return it == query.end() ? std::string() : it->second;
}

// Replaces the first matching header in place, keeping its position and the spelling of its name,
// and appends only when there is no match.
void HttpResponse::setHeader(const std::string& name, const std::string& value) {
  for (auto& [n, v] : headers) {
    if (!HeaderNameLess{}(n, name) && !HeaderNameLess{}(name, n)) {
      v = value;
      return;
    }
  }
  headers.emplace_back(name, value);
}

std::string HttpResponse::header(const std::string& name) const {
  for (const auto& [n, v] : headers)
    if (!HeaderNameLess{}(n, name) && !HeaderNameLess{}(name, n)) return v;
  return "";
}

// Keeps the path's parts as a stack of views into `rooted`, which must stay unchanged until they
// are joined. For "/a/b/../" it pushes a and b, pops b, joins "/a" and restores the final slash to
// give "/a/".
std::string cleanRequestPath(std::string_view p) {
  if (p.empty()) return "/";
  std::string rooted = p[0] == '/' ? std::string(p) : "/" + std::string(p);
  std::vector<std::string_view> parts;
  std::string_view rest(rooted);
  while (!rest.empty()) {
    auto slash = rest.find('/');
    auto part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // A ".." at the root is dropped, so "/../.." ends as "/".
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (auto part : parts) {
    out += '/';
    out += part;
  }
  if (out.empty()) out = "/";
  if (rooted.back() == '/' && out != "/") out += '/';
  return out;
}

// Adding the same exact path again replaces its earlier route.
void Router::add(const std::string& path, Handler h, std::size_t bodyLimit) {
  exact_[path] = Route{std::move(h), bodyLimit};
}

// Only a pointer to the guard is stored, so the guard must outlive the table.
void Router::add(const std::string& path, GuardedHandler h, std::size_t bodyLimit) {
  exact_[path] = Route{std::move(h.handler), bodyLimit, h.guard};
}

// Subtrees are searched in the order they were added, so a longer prefix must come before a
// shorter one that covers it.
void Router::addSubtree(const std::string& prefix, Handler h, std::size_t bodyLimit) {
  subtrees_.emplace_back(prefix, Route{std::move(h), bodyLimit});
}

void Router::addSubtree(const std::string& prefix, GuardedHandler h, std::size_t bodyLimit) {
  subtrees_.emplace_back(prefix, Route{std::move(h.handler), bodyLimit, h.guard});
}

// Tries the exact path, then the first matching subtree, then "/" as the route for everything
// else; null is possible only while "/" is not registered. The pointer refers into the table, and
// adding a subtree may invalidate it.
const Router::Route* Router::find(const std::string& path) const {
  if (auto it = exact_.find(path); it != exact_.end()) return &it->second;
  for (const auto& [prefix, route] : subtrees_)
    if (path.compare(0, prefix.size(), prefix) == 0) return &route;
  if (auto it = exact_.find("/"); it != exact_.end()) return &it->second;
  return nullptr;
}

// A limit of 0 does not answer the request: dispatch still runs and gives the 404 or the guard's
// refusal.
std::size_t Router::bodyLimit(const HttpRequest& head) const {
  auto* route = find(head.path);
  if (!route) return 0;
  if (route->guard && route->guard->check(head).first != 0) return 0;
  return route->bodyLimit;
}

void Router::dispatch(const HttpRequest& req, HttpResponse& res) const {
  // A CONNECT target names a host and port rather than a path, so it is not cleaned or redirected.
  if (req.method != "CONNECT") {
    auto clean = cleanRequestPath(req.path);
    if (clean != req.path) return redirect(req, res, clean);
    // A subtree asked for without its final slash.
    for (const auto& [prefix, route] : subtrees_) {
      // "/gen" is redirected to "/gen/" unless an exact "/gen" route exists, which then answers
      // it.
      if (req.path + "/" == prefix && !exact_.count(req.path)) return redirect(req, res, prefix);
    }
  }
  auto* route = find(req.path);
  if (!route) return plainError(res, 404, "404 page not found");
  route->handler(req, res);
}

void plainError(HttpResponse& res, int status, std::string_view message) {
  res.status = status;
  res.setHeader("Content-Type", "text/plain; charset=utf-8");
  res.setHeader("X-Content-Type-Options", "nosniff");
  res.body = std::string(message) + "\n";
}

bool fileBody(HttpResponse& res, const std::string& path) {
  auto p = platform::longPathForm(toPath(path));
  std::error_code ec;
  // Only a regular file: opening a pipe would wait for a writer for ever.
  if (!fs::is_regular_file(fs::status(p, ec))) return false;
  // Everything that can fail comes before the first write to `res`, so a false return leaves the
  // answer untouched.
  auto size = fs::file_size(p, ec);
  if (ec) return false;
  // std::function needs a copyable callable and a stream cannot be copied, so the copies share one
  // stream and its position; their reads must not overlap.
  auto in = std::make_shared<std::ifstream>(p, std::ios::binary);
  if (!*in) return false;
  // The server prefers a non-empty `body` over a sized one, so `body` must be empty for the file
  // to be sent.
  res.sizedLength = size;
  res.sizedRead = [in](std::uint64_t offset, char* out, std::size_t n) -> std::size_t {
    // A read that reached the end leaves the stream failed, and seekg would then refuse every
    // later offset.
    in->clear();
    if (!in->seekg(static_cast<std::streamoff>(offset))) return 0;
    in->read(out, static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in->gcount());
  };
  return true;
}

void jsonOut(HttpResponse& res, int status, const Json& value) {
  res.status = status;
  res.setHeader("Content-Type", "application/json; charset=utf-8");
  res.setHeader("Cache-Control", "no-store");
  res.body = jsonText(value) + "\n";
}

void jsonTextOut(HttpResponse& res, int status, std::string text) {
  res.status = status;
  res.setHeader("Content-Type", "application/json; charset=utf-8");
  res.setHeader("Cache-Control", "no-store");
  res.body = std::move(text);
  res.body += '\n';
}

void jsonError(HttpResponse& res, int status, const std::string& text) {
  Json v = Json::object();
  v["error"] = text;
  jsonOut(res, status, v);
}

Result<void> readJSON(const HttpRequest& req, std::initializer_list<JsonField> fields) {
  std::string_view body(req.body);
  // A route may be registered with a larger body limit, so the cut to 4 MiB is repeated here.
  if (body.size() > kJsonLimit) body = body.substr(0, kJsonLimit);
  return decodeJSON(body, fields);
}

// Collects the differences of all bytes and looks at them only at the end, so the position of a
// mismatch does not change the work. Two empty texts are equal, so a Guard's token must not be
// empty.
bool sameSecret(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// The method is checked last: a DELETE with a wrong token gets 403, and only one with the right
// token learns 405.
std::pair<int, const char*> Guard::check(const HttpRequest& req) const {
  if (req.headerCount("Host") != 1 || req.header("Host") != address_) return {403, "forbidden"};
  auto origin = req.header("Origin");
  if (!origin.empty() && origin != "http://" + address_) return {403, "forbidden"};
  auto token = req.header("X-KVN-Token");
  // The query is read only when the header is missing or empty; a wrong header is refused even
  // beside a right "t".
  if (token.empty()) token = req.queryValue("t");
  if (!sameSecret(token, token_)) return {403, "forbidden"};
  if (req.method != "GET" && req.method != "POST") return {405, "method not allowed"};
  return {0, ""};
}

// The returned handler captures `this`, so the Guard must neither move nor be destroyed while the
// handler is in use.
GuardedHandler Guard::operator()(Handler h) const {
  return {this, [this, h = std::move(h)](const HttpRequest& req, HttpResponse& res) {
            auto [status, text] = check(req);
            if (status != 0) return plainError(res, status, text);
            // Stamped before the handler runs, so a request whose handler answers an error still
            // counts as activity.
            touchActivity();
            h(req, res);
          }};
}

std::string servedPage(std::string_view page, std::string_view token) {
  std::string out(page);
  if (auto at = out.find("@KVNTOKEN@"); at != std::string::npos)
    out.replace(at, std::string_view("@KVNTOKEN@").size(), token);
  return out;
}

void registerFrame(Router& router, const std::string& listenerAddress, std::string page,
                   std::string_view pdfLib) {
  // The served page lives as long as the route table, that is, the whole run.
  auto served = std::make_shared<const std::string>(std::move(page));
  router.add("/", [listenerAddress, served](const HttpRequest& req, HttpResponse& res) {
    std::string_view page = *served;
    // "/" also receives every path no other route matches, so unknown paths must be turned away
    // here.
    if (req.path != "/" && req.path != "/index.html") return plainError(res, 404, "404 page not found");
    if (req.headerCount("Host") != 1 || req.header("Host") != listenerAddress)
      return plainError(res, 403, "forbidden");
    res.setHeader("Content-Type", "text/html; charset=utf-8");
    res.setHeader("Cache-Control", "no-store");
    res.setHeader("X-Frame-Options", "DENY");
    // fixedBody is only a view; the captured `served` keeps its bytes alive.
    res.fixedBody = page;
  });
  router.add("/ping", [](const HttpRequest&, HttpResponse& res) {
    touchActivity();
    res.setHeader("Cache-Control", "no-store");
    // isUs in server.cpp compares the first seven bytes with this text, so both must change
    // together.
    res.body = "korvane";
  });
  // The library text is captured as a view, so its bytes must outlive the router and the answers
  // sent from it.
  router.add("/lib/pdf-lib.min.js", [pdfLib](const HttpRequest&, HttpResponse& res) {
    res.setHeader("Content-Type", "text/javascript; charset=utf-8");
    res.setHeader("Cache-Control", "max-age=86400");
    res.fixedBody = pdfLib;
  });
}
