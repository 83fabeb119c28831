# Builds the simple case-folding table (the C and S lines of Unicode's
# CaseFolding.txt, from Debian's unicode-data) as C++ initialisers.
set(KORVANE_CASE_FOLDING "/usr/share/unicode/CaseFolding.txt" CACHE FILEPATH "Unicode's CaseFolding.txt")
if(NOT EXISTS "${KORVANE_CASE_FOLDING}")
  message(FATAL_ERROR "${KORVANE_CASE_FOLDING} is missing: run scripts/setup (package unicode-data)")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KORVANE_CASE_FOLDING}")
file(STRINGS "${KORVANE_CASE_FOLDING}" KORVANE_FOLD_LINES REGEX "^[0-9A-F]+; [CS]; [0-9A-F]+;")
set(KORVANE_FOLD_TABLE "")
foreach(line IN LISTS KORVANE_FOLD_LINES)
  string(REGEX MATCH "^([0-9A-F]+); [CS]; ([0-9A-F]+);" _ "${line}")
  string(APPEND KORVANE_FOLD_TABLE "{0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},\n")
endforeach()
# Written only when it changed, so a new configure does not rebuild the unit.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/case_folding.inc" CONTENT "${KORVANE_FOLD_TABLE}" @ONLY)
