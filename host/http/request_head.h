#pragma once
/// The head of one HTTP/1.x request as it comes off a connection, read and
/// checked before anything else sees it: lines are refused as soon as they
/// pass their limit (before their end arrives), the method is any token, and
/// the body's framing is settled here (a request without Content-Length and
/// without chunked coding has an empty body). Also the watcher that keeps a
/// chunked body's framing lines within their limits while it is read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The longest request line or header line, line end not counted.
inline constexpr std::size_t kMaxHeadLine = 8000;
/// The most a whole head may hold, and its most header lines.
inline constexpr std::size_t kMaxHead = 64u << 10;
inline constexpr std::size_t kMaxHeaderLines = 100;

struct RequestHead {
  std::string method, target, version;
  std::vector<std::pair<std::string, std::string>> headers;  // names as sent, values trimmed
  std::optional<std::uint64_t> contentLength;
  bool chunked = false;
  bool keepAlive = true;

  /// The body's length when it is known beforehand (0 without framing).
  std::optional<std::uint64_t> bodyLength() const;
  /// The first value of a header (names compared without letter case).
  std::optional<std::string> header(std::string_view name) const;
};

/// Finds the end of a head at the start of a connection's bytes, resuming
/// where the last call stopped. Refuses as soon as a limit is passed.
class HeadScanner {
 public:
  enum class State { NeedMore, Complete, Refused };
  /// `bytes` is everything received so far (it only grows between calls).
  State scan(std::string_view bytes);
  /// Complete: the head's length in bytes, through its empty line.
  std::size_t length() const { return pos_; }
  /// Refused: the status to answer (414 or 431).
  int status() const { return status_; }

 private:
  std::size_t pos_ = 0, lineStart_ = 0, lines_ = 0;
  int status_ = 0;
};

/// Parses a complete head. The status is 0, or the status to answer
/// (400, 501, 505) before the connection is closed.
std::pair<int, RequestHead> parseHead(std::string_view head);

/// Whether a method is one the HTTP library routes by itself.
bool libraryMethod(std::string_view method);

/// Follows a chunked body's framing as its bytes are read.
class ChunkedFraming {
 public:
  /// How many of the n bytes belong to this body (fewer once it has ended);
  /// -1 when a size or trailer line is malformed or passes its limit.
  long long take(const char* data, std::size_t n);
  bool done() const { return state_ == State::Done; }

 private:
  enum class State { Size, Data, DataEnd, Trailer, Done };
  bool endSizeLine();
  State state_ = State::Size;
  std::string line_;
  std::uint64_t left_ = 0;
};
