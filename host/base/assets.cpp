/*
 * Hands out views over two byte ranges embedded in the program, each sized as its end symbol minus
 * its start.
 */
#include "assets.h"

extern "C" {
extern const char kvn_page_start[], kvn_page_end[];
extern const char kvn_pdflib_start[], kvn_pdflib_end[];
}

std::string_view embeddedPage() {
  return {kvn_page_start, static_cast<std::size_t>(kvn_page_end - kvn_page_start)};
}

std::string_view embeddedPdfLib() {
  return {kvn_pdflib_start, static_cast<std::size_t>(kvn_pdflib_end - kvn_pdflib_start)};
}
