#include "json.h"
#include "text.h"

#include <sstream>

namespace {

// Stores one JSON value into a field; false on a type mismatch.
bool store(const Json& v, const JsonTarget& target) {
  if (v.is_null()) return true;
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
          if (!v.is_number_integer()) return false;
          *field = v.get<std::int64_t>();
        } else {
          if (!v.is_array()) return false;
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

std::string escapeHtmlChars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '<': out += "\\u003c"; break;
      case '>': out += "\\u003e"; break;
      case '&': out += "\\u0026"; break;
      default: out += c;
    }
  }
  return out;
}

std::string jsonText(const Json& v) {
  return escapeHtmlChars(v.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string jsonIndented(const Json& v) {
  return escapeHtmlChars(v.dump(2, ' ', false, Json::error_handler_t::replace));
}

Json textListOrNull(const std::optional<std::vector<std::string>>& list) {
  if (!list) return nullptr;
  Json arr = Json::array();
  for (const auto& s : *list) arr.push_back(s);
  return arr;
}

bool nestingWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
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
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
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
