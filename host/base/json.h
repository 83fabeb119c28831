#pragma once
/// JSON as the host writes and reads it.
/// Writing: records keep their fields in declared order (ordered values),
/// key sets are written in byte order by the caller, and "<", ">" and "&"
/// inside strings become \u003c, \u003e and \u0026.
/// Reading: one value from the start of the text, object keys matched to
/// fields without regard to letter case (an exact match wins).
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "result.h"

using Json = nlohmann::ordered_json;

/// A text as the host's JSON carries it: valid UTF-8 stays as it is, and
/// each byte that is no part of a valid UTF-8 character (a folder named in
/// another encoding) becomes the code point U+F700 plus the byte, which the
/// page shows and sends back unchanged. The three bytes of any of those
/// code points already in the text are written the same way, so that no two
/// texts look alike: a text from the page names what the host listed when
/// it equals pageText of it.
std::string pageText(std::string_view s);

/// Compact JSON text, no line end. Texts are written as pageText has them.
std::string jsonText(const Json& v);
/// Two-space indented JSON text (the settings file's layout), no line end.
std::string jsonIndented(const Json& v);
/// Appends a text as jsonText writes it (quoted, escaped, as pageText has
/// it): for answers too large to build as a JSON value first.
void appendJsonString(std::string& out, std::string_view text);
/// Escapes "<", ">" and "&" in JSON text (they only occur inside strings).
std::string escapeHtmlChars(std::string_view jsonText);
std::string escapeHtmlChars(std::string&& jsonText);

/// A text list that was never filled is written as null.
Json textListOrNull(const std::optional<std::vector<std::string>>& list);

/// Where a decoded field goes. A field keeps its value when its key is
/// absent or null.
using JsonTarget = std::variant<std::string*, bool*, std::int64_t*,
                                std::optional<std::string>*,
                                std::optional<std::vector<std::string>>*>;
using JsonField = std::pair<std::string_view, JsonTarget>;

/// The deepest nesting of arrays and objects read from outside. Korvane's
/// own data needs a handful of levels; deeper values are refused before
/// they are parsed, since copying or comparing one recurses per level.
inline constexpr int kJsonDepthLimit = 32;
/// Whether the first JSON value of `text` nests at most `limit` levels.
bool nestingWithin(std::string_view text, int limit = kJsonDepthLimit);
/// Parses the first JSON value of text from outside (a request, a backup's
/// metadata, the settings file); nothing when it is not JSON or nests too
/// deep. Whatever follows the first value is not looked at.
std::optional<Json> parseOutsideJSON(std::string_view text);

/// Decodes the first JSON value of `body` into the fields. Fails on an
/// empty body, text that is not JSON or nests too deep, a value that is not
/// an object (null excepted), or a value of the wrong type for a field.
Result<void> decodeJSON(std::string_view body, std::initializer_list<JsonField> fields);
