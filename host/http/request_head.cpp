/*
 * Finds the end of an HTTP request head, parses it, and follows a chunked body to its last byte.
 * The scanner remembers its position, so each call must get the same text from its start with new
 * bytes appended; once it reports Complete, the head can be parsed. A parse status of 0 means the
 * head may be used, other values are the HTTP status to answer with. The chunked walker also keeps
 * its state between calls, but takes just the new bytes and does not store chunk data.
 */
#include "request_head.h"

#include <algorithm>

#include "text.h"

namespace {

bool tokenChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isToken(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return tokenChar(static_cast<unsigned char>(c)); });
}

// Control characters other than a tab end a request here: a NUL or a lone
// CR would let later readers see a different line than this one.
bool hasControl(std::string_view s, bool tabAllowed) {
  return std::any_of(s.begin(), s.end(), [tabAllowed](char ch) {
    // Without the cast a byte above 0x7f could be negative and count as a control character, which
    // would refuse UTF-8 text.
    auto c = static_cast<unsigned char>(ch);
    return (c < 0x20 && !(tabAllowed && c == '\t')) || c == 0x7f;
  });
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool hasListToken(std::string_view list, std::string_view token) {
  while (!list.empty()) {
    auto comma = list.find(',');
    if (sameIgnoringCase(trimmed(list.substr(0, comma)), token)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

std::optional<std::uint64_t> decimal(std::string_view s) {
  // Eighteen digits stay below 10^18, so the sum below cannot overflow 64 bits.
  if (s.empty() || s.size() > 18) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return v;
}

}  // namespace

// Nothing means the length is not known beforehand; a request with neither header has a body of 0
// bytes.
std::optional<std::uint64_t> RequestHead::bodyLength() const {
  if (chunked) return std::nullopt;
  return contentLength.value_or(0);
}

std::optional<std::string> RequestHead::header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (sameIgnoringCase(n, name)) return v;
  return std::nullopt;
}

HeadScanner::State HeadScanner::scan(std::string_view bytes) {
  while (pos_ < bytes.size()) {
    char c = bytes[pos_++];
    if (c == '\n') {
      std::size_t len = pos_ - 1 - lineStart_;
      // The test on len keeps this look back inside the current line. For `Host: a` with CR LF,
      // len goes from 8 to 7.
      if (len > 0 && bytes[pos_ - 2] == '\r') --len;
      lineStart_ = pos_;
      if (len == 0) {
        if (lines_ == 0) continue;  // blank lines before the request line
        return State::Complete;
      }
      // The request line is counted as well, hence one more than the header limit.
      if (++lines_ > kMaxHeaderLines + 1) {
        status_ = 431;
        return State::Refused;
      }
      continue;
    }
    // One more byte than the limit may be the line's CR.
    if (pos_ - lineStart_ > kMaxHeadLine + 1) {
      status_ = lines_ == 0 ? 414 : 431;
      return State::Refused;
    }
    if (pos_ > kMaxHead) {
      status_ = 431;
      return State::Refused;
    }
  }
  return State::NeedMore;
}

std::pair<int, RequestHead> parseHead(std::string_view text) {
  RequestHead head;
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto lf = text.find('\n');
    auto line = text.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Empty lines before the request line are dropped here, those at the end below; one between
    // headers stays, has no colon and gives 400.
    if (!line.empty() || !lines.empty()) lines.push_back(line);
    if (lf == std::string_view::npos) break;
    text.remove_prefix(lf + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.empty()) return {400, head};

  // Request line: exactly method SP target SP version.
  auto first = lines[0];
  auto sp1 = first.find(' ');
  auto sp2 = sp1 == std::string_view::npos ? sp1 : first.find(' ', sp1 + 1);
  // `GET /a HTTP/1.1` has its spaces at 3 and 6, so the target is the 2 characters from 4. A third
  // space gives 400.
  if (sp2 == std::string_view::npos || first.find(' ', sp2 + 1) != std::string_view::npos) return {400, head};
  auto method = first.substr(0, sp1), target = first.substr(sp1 + 1, sp2 - sp1 - 1), version = first.substr(sp2 + 1);
  if (!isToken(method) || method.size() > 32) return {400, head};
  if (target.empty() || hasControl(target, false)) return {400, head};
  if (version != "HTTP/1.1" && version != "HTTP/1.0") {
    // HTTP/2.0 gives 505, while HTTP/2 with its 6 characters gives 400.
    bool httpLike = version.size() == 8 && version.substr(0, 5) == "HTTP/" && version[6] == '.';
    return {httpLike ? 505 : 400, head};
  }
  head.method = method;
  head.target = target;
  head.version = version;

  int lengths = 0, codings = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    auto line = lines[i];
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return {400, head};
    auto name = line.substr(0, colon);
    auto value = trimmed(line.substr(colon + 1));
    // Also refuses folded lines: they begin with white space.
    if (!isToken(name) || hasControl(value, true)) return {400, head};
    if (sameIgnoringCase(name, "Content-Length")) {
      auto n = decimal(value);
      // Repeating the same number is accepted, two different ones are not.
      if (!n || (head.contentLength && *head.contentLength != *n)) return {400, head};
      head.contentLength = n;
      ++lengths;
    } else if (sameIgnoringCase(name, "Transfer-Encoding")) {
      if (!sameIgnoringCase(value, "chunked")) return {501, head};
      head.chunked = true;
      ++codings;
    }
    head.headers.emplace_back(std::string(name), std::string(value));
  }
  // With both headers the end of the body could be read in two ways, and HTTP/1.0 has no chunked
  // coding.
  if (codings > 1 || (codings && lengths) || (codings && version == "HTTP/1.0")) return {400, head};
  auto connection = head.header("Connection").value_or("");
  // HTTP/1.1 connections stay open unless closed by name, HTTP/1.0 ones close unless asked to
  // stay.
  head.keepAlive = version == "HTTP/1.1" ? !hasListToken(connection, "close") : hasListToken(connection, "keep-alive");
  return {0, head};
}

bool libraryMethod(std::string_view method) {
  for (std::string_view m : {"GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"})
    if (method == m) return true;
  return false;
}

bool ChunkedFraming::endSizeLine() {
  std::string_view line = line_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // An extension after the semicolon is ignored: `1a;x=1` leaves 1a, which is 1 * 16 + 10 = 26
  // bytes.
  auto digits = line.substr(0, std::min(line.find(';'), line.size()));
  digits = trimmed(digits);
  // Fifteen hex digits are 60 bits, so the size fits.
  if (digits.empty() || digits.size() > 15) return false;
  std::uint64_t size = 0;
  for (char c : digits) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    size = size * 16 + static_cast<std::uint64_t>(d);
  }
  line_.clear();
  left_ = size;
  state_ = size == 0 ? State::Trailer : State::Data;
  return true;
}

// Returns how many bytes belong to the body, fewer than n when it ends inside them, or -1 on
// broken framing. Chunks may be split anywhere between calls.
long long ChunkedFraming::take(const char* data, std::size_t n) {
  constexpr std::size_t kMaxSizeLine = 1024;
  std::size_t i = 0;
  while (i < n) {
    if (state_ == State::Done) break;
    if (state_ == State::Data) {
      // Compared in 64 bits, since a chunk can be larger than a 32-bit size_t holds.
      auto part = static_cast<std::size_t>(std::min<std::uint64_t>(left_, n - i));
      i += part;
      left_ -= part;
      if (left_ == 0) state_ = State::DataEnd;
      continue;
    }
    char c = data[i++];
    if (c != '\n') {
      line_ += c;
      // After chunk data just a CR may stand before the LF, so a second character there is already
      // an error.
      std::size_t limit = state_ == State::Trailer ? kMaxHeadLine + 1 : state_ == State::DataEnd ? 1 : kMaxSizeLine;
      if (line_.size() > limit) return -1;
      continue;
    }
    if (state_ == State::Size) {
      if (!endSizeLine()) return -1;
    } else if (state_ == State::DataEnd) {
      if (!line_.empty() && line_ != "\r") return -1;
      line_.clear();
      state_ = State::Size;
    } else {  // Trailer
      bool last = line_.empty() || line_ == "\r";
      line_.clear();
      if (last) state_ = State::Done;
      else if (++left_ > kMaxHeaderLines) return -1;  // left_ counts trailer lines here
    }
  }
  return static_cast<long long>(i);
}
