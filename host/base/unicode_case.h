#pragma once
/// Unicode simple case folding (the C and S mappings of CaseFolding.txt):
/// one code point to one, so that names which differ only in letter case
/// ("É" and "é", "Σ" and "ς") fold to the same text.
#include <string>
#include <string_view>

/// The folded form of one code point (the code point itself when it has none).
char32_t foldCodePoint(char32_t c);

/// UTF-8 text with every code point folded. Bytes that are not valid UTF-8
/// pass through unchanged, so two different invalid names stay different.
std::string foldCaseUtf8(std::string_view text);
