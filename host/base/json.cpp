/*
 * Turns JSON values into UTF-8 text and fills C++ fields from JSON text that came from outside. On
 * the way out, dumped checks whether the strings are already fit to write, rebuilds the value
 * through pageText only when one is not, then prints it and escapes the HTML characters in the
 * result. appendJsonString reaches the same form for one string without building a value. On the
 * way in, decodeJSON calls parseOutsideJSON, which measures the nesting before it parses, and then
 * passes each matched value to store.
 */
#include "json.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "text.h"

namespace {

// Stores one JSON value into a field; false on a type mismatch.
bool store(const Json& v, const JsonTarget& target) {
  if (v.is_null()) return true;
  // The branch is chosen at compile time from the field's type. The last else takes whatever is
  // left, today only the text list, so a type added to JsonTarget needs a branch of its own before
  // it.
  return std::visit(
      [&](auto* field) -> bool {
        using F = std::remove_pointer_t<decltype(field)>;
        if constexpr (std::is_same_v<F, std::string> ||
                      std::is_same_v<F, std::optional<std::string>>) {
          if (!v.is_string()) return false;
          *field = v.get<std::string>();
        } else if constexpr (std::is_same_v<F, bool>) {
          if (!v.is_boolean()) return false;
          *field = v.get<bool>();
        } else if constexpr (std::is_same_v<F, std::int64_t>) {
          // A number written as 5 is accepted, while 5.0 is floating-point to the library and
          // counts as a mismatch.
          if (!v.is_number_integer()) return false;
          *field = v.get<std::int64_t>();
        } else {
          if (!v.is_array()) return false;
          // Items are gathered apart from the field, so a wrong item halfway leaves the field's
          // old list whole. A null item becomes an empty text: ["a",null] gives "a" and "".
          std::vector<std::string> items;
          for (const auto& item : v) {
            if (item.is_null()) {
              items.emplace_back();
              continue;
            }
            if (!item.is_string()) return false;
            items.push_back(item.get<std::string>());
          }
          *field = std::move(items);
        }
        return true;
      },
      target);
}

}  // namespace

std::string escapeHtmlChars(std::string_view text) { return escapeHtmlChars(std::string(text)); }

std::string escapeHtmlChars(std::string&& text) {
  // A whole answer goes through here: most hold none of the three, and the
  // rest few, so the text is searched, not copied a character at a time.
  auto hit = text.find_first_of("<>&");
  if (hit == std::string::npos) return std::move(text);
  std::string out;
  // Each replacement turns one character into six, so the 32 spare bytes cover six of them before
  // the string has to grow.
  out.reserve(text.size() + 32);
  std::size_t at = 0;
  for (; hit != std::string::npos; hit = text.find_first_of("<>&", at)) {
    out.append(text, at, hit - at);
    out += text[hit] == '<' ? "\\u003c" : text[hit] == '>' ? "\\u003e" : "\\u0026";
    at = hit + 1;
  }
  out.append(text, at, std::string::npos);
  return out;
}

namespace {

// The length of the valid UTF-8 character at s[i] (shortest form, no
// surrogate, at most U+10FFFF), or 0.
std::size_t utf8CharAt(std::string_view s, std::size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  // C0 and C1 could only start overlong forms, and F5 and up would pass U+10FFFF, so none of them
  // gets a length.
  std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  auto b1 = static_cast<unsigned char>(s[i + 1]);
  // Four lead bytes narrow the range of the second byte: after E0 and F0 a lower one would be
  // overlong, after ED a higher one would be a surrogate, and after F4 a higher one would exceed
  // U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (c == 0xE0) lo = 0xA0;
  if (c == 0xED) hi = 0x9F;
  if (c == 0xF0) lo = 0x90;
  if (c == 0xF4) hi = 0x8F;
  if (b1 < lo || b1 > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// U+F780 to U+F7FF: EF 9E 80 to EF 9F BF.
bool isByteMark(std::string_view s, std::size_t i, std::size_t n) {
  // The mask drops the lowest bit, so 9E and 9F both match. The third byte needs no test, as
  // utf8CharAt has already held it to 80 to BF.
  return n == 3 && static_cast<unsigned char>(s[i]) == 0xEF &&
         (static_cast<unsigned char>(s[i + 1]) & 0xFE) == 0x9E;
}

bool isPageText(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    auto n = utf8CharAt(s, i);
    if (n == 0 || isByteMark(s, i, n)) return false;
    i += n;
  }
  return true;
}

bool allPageText(const Json& v) {
  if (v.is_string()) return isPageText(v.get_ref<const std::string&>());
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it)
      if (!isPageText(it.key()) || !allPageText(it.value())) return false;
  } else if (v.is_array()) {
    for (const auto& item : v)
      if (!allPageText(item)) return false;
  }
  return true;
}

Json inPageText(const Json& v) {
  if (v.is_string()) return pageText(v.get_ref<const std::string&>());
  if (v.is_object()) {
    Json out = Json::object();
    // Two different keys cannot fall together here, because pageText gives different texts
    // different forms.
    for (auto it = v.begin(); it != v.end(); ++it) out[pageText(it.key())] = inPageText(it.value());
    return out;
  }
  if (v.is_array()) {
    Json out = Json::array();
    for (const auto& item : v) out.push_back(inPageText(item));
    return out;
  }
  return v;
}

// By the time of the dump the strings are valid UTF-8 on either path, so the replace handler finds
// nothing to replace.
std::string dumped(const Json& v, int indent) {
  // Nearly every answer is plain UTF-8 already and is written without a copy.
  if (allPageText(v)) return escapeHtmlChars(v.dump(indent, ' ', false, Json::error_handler_t::replace));
  return escapeHtmlChars(inPageText(v).dump(indent, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

std::string pageText(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto n = utf8CharAt(s, i);
    if (n > 0 && !isByteMark(s, i, n)) {
      out.append(s.substr(i, n));
      i += n;
      continue;
    }
    // An invalid byte (n is 0) becomes one mark and the scan moves on by one byte. A mark already
    // in the text (n is 3) becomes three, one for each of its bytes.
    for (std::size_t k = 0; k < std::max<std::size_t>(n, 1); ++k)
      appendUtf8(out, 0xF700 + static_cast<unsigned char>(s[i + k]));
    i += std::max<std::size_t>(n, 1);
  }
  return out;
}

std::string jsonText(const Json& v) { return dumped(v, -1); }

void appendJsonString(std::string& out, std::string_view text) {
  // Declared outside the if because text may go on to point into it until the end of the function.
  std::string cleaned;
  if (!isPageText(text)) {
    cleaned = pageText(text);
    text = cleaned;
  }
  out += '"';
  // Start of the stretch not yet copied. For a<b, the "<" at 1 copies "a", adds the escape and
  // sets run to 2, and the append after the loop adds "b".
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    const char* escape = nullptr;
    char code[8];
    switch (c) {
      case '"': escape = "\\\""; break;
      case '\\': escape = "\\\\"; break;
      case '\n': escape = "\\n"; break;
      case '\r': escape = "\\r"; break;
      case '\t': escape = "\\t"; break;
      case '\b': escape = "\\b"; break;
      case '\f': escape = "\\f"; break;
      case '<': escape = "\\u003c"; break;
      case '>': escape = "\\u003e"; break;
      case '&': escape = "\\u0026"; break;
      default:
        if (c < 0x20) {
          std::snprintf(code, sizeof code, "\\u%04x", c);
          escape = code;
        }
    }
    if (!escape) continue;
    out.append(text, run, i - run);
    out += escape;
    run = i + 1;
  }
  out.append(text, run, std::string_view::npos);
  out += '"';
}

std::string jsonIndented(const Json& v) { return dumped(v, 2); }

Json textListOrNull(const std::optional<std::vector<std::string>>& list) {
  if (!list) return nullptr;
  Json arr = Json::array();
  for (const auto& s : *list) arr.push_back(s);
  return arr;
}

// Counts brackets without checking that they pair up. Broken or unfinished text may pass, and is
// left for the parser to refuse.
bool nestingWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so \" does not end the string, and brackets
      // inside strings are not counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
        if (depth == 0) return true;  // the first value was a string
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 32, the 33rd bracket open at once ends the scan.
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      // Below zero means a closing bracket came first, which is no JSON value, so there is nothing
      // deeper to measure.
      if (--depth <= 0) return true;  // the first value has ended
    }
  }
  return true;
}

std::optional<Json> parseOutsideJSON(std::string_view text) {
  if (!nestingWithin(text)) return std::nullopt;
  try {
    // Stream extraction reads the first complete value and stops there.
    Json v;
    std::istringstream in{std::string(text)};
    in >> v;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Result<void> decodeJSON(std::string_view body, std::initializer_list<JsonField> fields) {
  auto parsed = parseOutsideJSON(body);
  if (!parsed) return fault("bad request");
  const Json& v = *parsed;
  if (v.is_null()) return {};
  if (!v.is_object()) return fault("bad request");
  bool ok = true;
  // A mismatch does not stop the loop, so other fields may already be filled when the call fails.
  // Callers should use them only on success.
  for (const auto& [name, target] : fields) {
    // An exact key wins; otherwise the last key equal but for letter case.
    const Json* found = nullptr;
    if (auto it = v.find(std::string(name)); it != v.end()) {
      found = &*it;
    } else {
      for (auto it2 = v.begin(); it2 != v.end(); ++it2)
        if (sameIgnoringCase(it2.key(), name)) found = &it2.value();
    }
    if (found && !store(*found, target)) ok = false;
  }
  if (!ok) return fault("bad request");
  return {};
}
