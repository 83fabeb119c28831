// The store client's HTTPS on POSIX, through libcurl. libcurl and the TLS,
// Kerberos and LDAP libraries it needs are loaded when the store is first
// used, not at start: a host that never reaches the store stays small.
#include <dlfcn.h>
#include <strings.h>

#include <curl/curl.h>

#include <mutex>
#include <optional>
#include <string_view>

#include "files.h"
#include "platform.h"

namespace platform {
namespace {

// The libcurl functions the client calls, found in the loaded library.
struct Curl {
  CURLcode (*global_init)(long);
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL*);
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  CURLcode (*easy_perform)(CURL*);
  const char* (*easy_strerror)(CURLcode);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);
  CURLSH* (*share_init)();
  CURLSHcode (*share_setopt)(CURLSH*, CURLSHoption, ...);
};

// libcurl of the OpenSSL flavour first (Debian's libcurl4), else the GnuTLS one.
const char* const kCurlLibraries[] = {"libcurl.so.4", "libcurl-gnutls.so.4"};

template <typename F>
bool bind(void* lib, const char* name, F& fn) {
  fn = reinterpret_cast<F>(::dlsym(lib, name));
  return fn != nullptr;
}

// The loaded library, or the reason it could not be had. Loaded once and
// kept for the rest of the run.
const Curl* loadCurl(std::string& why) {
  static std::once_flag once;
  static Curl curl{};
  static const Curl* ready = nullptr;
  static std::string failure;
  std::call_once(once, [] {
    void* lib = nullptr;
    for (const char* name : kCurlLibraries)
      if ((lib = ::dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!lib) {
      failure = "the HTTPS client could not start (libcurl.so.4 is not installed)";
      return;
    }
    bool all = bind(lib, "curl_global_init", curl.global_init) && bind(lib, "curl_easy_init", curl.easy_init) &&
               bind(lib, "curl_easy_cleanup", curl.easy_cleanup) && bind(lib, "curl_easy_setopt", curl.easy_setopt) &&
               bind(lib, "curl_easy_getinfo", curl.easy_getinfo) && bind(lib, "curl_easy_perform", curl.easy_perform) &&
               bind(lib, "curl_easy_strerror", curl.easy_strerror) &&
               bind(lib, "curl_slist_append", curl.slist_append) && bind(lib, "curl_slist_free_all", curl.slist_free_all) &&
               bind(lib, "curl_share_init", curl.share_init) && bind(lib, "curl_share_setopt", curl.share_setopt);
    if (!all || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      failure = "the HTTPS client could not start (libcurl is too old or broken)";
      return;
    }
    ready = &curl;
  });
  why = failure;
  return ready;
}

// One share for the whole run: the store's requests reuse its open
// connections, TLS sessions and name lookups instead of starting afresh.
// Requests run on many threads, so each kind of shared data has its lock.
class CurlShare {
 public:
  explicit CurlShare(const Curl& api) : share_(api.share_init()) {
    if (!share_) return;
    api.share_setopt(share_, CURLSHOPT_LOCKFUNC, lock);
    api.share_setopt(share_, CURLSHOPT_UNLOCKFUNC, unlock);
    api.share_setopt(share_, CURLSHOPT_USERDATA, this);
    for (auto data : {CURL_LOCK_DATA_CONNECT, CURL_LOCK_DATA_SSL_SESSION, CURL_LOCK_DATA_DNS})
      api.share_setopt(share_, CURLSHOPT_SHARE, data);
  }
  CURLSH* get() const { return share_; }

 private:
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<CurlShare*>(self)->locks_[index(data)].lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<CurlShare*>(self)->locks_[index(data)].unlock();
  }
  static std::size_t index(curl_lock_data data) {
    auto i = static_cast<std::size_t>(data);
    return i < kLocks ? i : 0;
  }
  static constexpr std::size_t kLocks = CURL_LOCK_DATA_LAST;
  CURLSH* share_;
  std::mutex locks_[kLocks];
};

// Kept for the rest of the run, like the library itself.
CURLSH* sharedState(const Curl& api) {
  static CurlShare share(api);
  return share.get();
}

struct CurlHandle {
  const Curl& api;
  CURL* h = api.easy_init();
  ~CurlHandle() {
    if (h) api.easy_cleanup(h);
  }
};

struct CurlHeaders {
  const Curl& api;
  curl_slist* list = nullptr;
  ~CurlHeaders() { api.slist_free_all(list); }
  void add(const std::string& line) {
    if (auto* l = api.slist_append(list, line.c_str())) list = l;
  }
};

struct BodySink {
  const Curl* api = nullptr;
  CURL* h = nullptr;
  std::string location;  // of the last redirect seen
  std::string etag, lastModified;  // of the last answer
  std::string body;
  std::size_t limit = 0;
  bool stopped = false;  // we ended the transfer on purpose
};

std::size_t takeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  std::size_t n = size * count;
  long status = 0;
  sink->api->easy_getinfo(sink->h, CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) {
    // Only a 200 answer's body is wanted; stop reading the rest.
    sink->stopped = true;
    return 0;
  }
  std::size_t room = sink->limit - sink->body.size();
  if (n < room) {
    sink->body.append(data, n);
    return n;
  }
  // The limit is reached: keep what fits and leave the rest unread.
  sink->body.append(data, room);
  sink->stopped = true;
  return n == room ? n : 0;
}

// The value of a header line of the given name ("etag:"), trimmed.
std::optional<std::string> headerValue(std::string_view line, std::string_view name) {
  if (line.size() < name.size() || strncasecmp(line.data(), name.data(), name.size()) != 0) return std::nullopt;
  line.remove_prefix(name.size());
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
  return std::string(line);
}

std::size_t takeHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    // A new answer (after a redirect): only the last one's validators count.
    sink->etag.clear();
    sink->lastModified.clear();
  } else if (auto value = headerValue(line, "location:")) {
    sink->location = *value;
  } else if (auto value = headerValue(line, "etag:")) {
    sink->etag = *value;
  } else if (auto value = headerValue(line, "last-modified:")) {
    sink->lastModified = *value;
  }
  return size * count;
}

// The system's trusted roots plus those of SSL_CERT_FILE, as one PEM text
// (curl's own CA file setting would replace the system's roots).
Result<std::string> extraRoots(const Curl& api, CURL* h) {
  auto file = env("SSL_CERT_FILE").value_or("");
  if (file.empty()) return std::string();
  auto extra = readFile(file);
  if (!extra) return fault("cannot read the certificates of SSL_CERT_FILE (" + file + ")");
  std::string pem;
  char* systemBundle = nullptr;
  if (api.easy_getinfo(h, CURLINFO_CAINFO, &systemBundle) == CURLE_OK && systemBundle) {
    if (auto sys = readFile(systemBundle)) pem = *sys + "\n";
  }
  return pem + *extra;
}

}  // namespace

Result<HttpsAnswer> httpsGet(const std::string& url,
                             const std::vector<std::pair<std::string, std::string>>& headers,
                             std::size_t limit, std::chrono::milliseconds timeLimit) {
  std::string why;
  const Curl* api = loadCurl(why);
  if (!api) return fault("GET " + url + ": " + why);

  CurlHandle c{*api};
  if (!c.h) return fault("the HTTPS client could not start");
  CurlHeaders head{*api};
  // curl adds "Accept: */*" of its own unless told not to.
  head.add("Accept:");
  for (const auto& [name, value] : headers) head.add(name + ": " + value);

  auto roots = extraRoots(*api, c.h);
  if (!roots) return fault(roots.error());
  BodySink sink;
  sink.api = api;
  sink.h = c.h;
  sink.limit = limit;
  char detail[CURL_ERROR_SIZE] = {};

  auto set = api->easy_setopt;
  set(c.h, CURLOPT_URL, url.c_str());
  set(c.h, CURLOPT_HTTPGET, 1L);
  set(c.h, CURLOPT_HTTPHEADER, head.list);
  set(c.h, CURLOPT_PROTOCOLS_STR, "https");
  // Redirects are followed, but downloaded code never comes over plain http.
  set(c.h, CURLOPT_FOLLOWLOCATION, 1L);
  set(c.h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(c.h, CURLOPT_MAXREDIRS, 10L);
  set(c.h, CURLOPT_SSL_VERIFYPEER, 1L);
  set(c.h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!roots->empty()) {
    curl_blob blob{roots->data(), roots->size(), CURL_BLOB_COPY};
    set(c.h, CURLOPT_CAINFO_BLOB, &blob);
  }
  set(c.h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
  set(c.h, CURLOPT_NOSIGNAL, 1L);
  set(c.h, CURLOPT_WRITEFUNCTION, takeBody);
  set(c.h, CURLOPT_WRITEDATA, &sink);
  set(c.h, CURLOPT_HEADERFUNCTION, takeHeader);
  set(c.h, CURLOPT_HEADERDATA, &sink);
  set(c.h, CURLOPT_ERRORBUFFER, detail);
  if (auto* share = sharedState(*api)) set(c.h, CURLOPT_SHARE, share);

  CURLcode rc = api->easy_perform(c.h);
  long status = 0;
  api->easy_getinfo(c.h, CURLINFO_RESPONSE_CODE, &status);
  if (rc == CURLE_WRITE_ERROR && sink.stopped) rc = CURLE_OK;
  if (rc != CURLE_OK) {
    std::string why = detail[0] ? detail : api->easy_strerror(rc);
    if (rc == CURLE_UNSUPPORTED_PROTOCOL && !sink.location.empty())
      why = "refused a redirect to " + sink.location + " (only https is followed)";
    return fault("GET " + url + ": " + why);
  }
  HttpsAnswer answer;
  answer.Status = static_cast<int>(status);
  if (answer.Status == 200) answer.Body = std::move(sink.body);
  answer.ETag = std::move(sink.etag);
  answer.LastModified = std::move(sink.lastModified);
  return answer;
}

}  // namespace platform
