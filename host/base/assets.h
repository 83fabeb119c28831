#pragma once
/// The built page (with its token placeholder) and the pdf-lib browser
/// build, embedded in the program byte for byte.
#include <string_view>

std::string_view embeddedPage();
std::string_view embeddedPdfLib();
