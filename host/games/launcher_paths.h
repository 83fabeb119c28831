#pragma once
/// Game folders named in the RSI launcher's files. The launcher writes them
/// in JSON text and log lines, so they are found by a pattern:
/// launcherPathPattern() says what is found, and hintsInText finds exactly
/// that in one pass whose cost per byte does not depend on the text (the
/// pattern's counted repetition lets a regular-expression engine's cost
/// grow with the number of open candidates on crafted text).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// The launcher text's path pattern as a regular expression (85
/// characters): a drive letter, a colon and a separator, then at most 200
/// characters other than "'<>|*? and line ends, as few as possible, up to
/// the first "Roberts Space Industries" or "StarCitizen", all letters in
/// any case.
const std::string& launcherPathPattern();

/// Where one match of the pattern lies in a text, as byte offsets.
struct PathMatch {
  std::size_t Begin = 0, End = 0;
};

/// The first `limit` matches of launcherPathPattern() in `text`, left to
/// right and not overlapping, as a leftmost-first engine finds them.
std::vector<PathMatch> launcherPathMatches(std::string_view text, std::size_t limit);

/// The path matches in one launcher file's text (at most 50), cleaned of
/// doubled backslashes and given the platform's separator.
std::vector<std::string> hintsInText(std::string_view text);
