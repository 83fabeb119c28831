#pragma once
/// The maker's web store: each kit's generator script (kept in the app-data
/// cache for offline use), the blank PDF forms (saved into the Forms
/// folder) and the kit pages opened in the user's browser. Every store
/// request goes to "https://" + storeHost() + "/" + a relative path.
#include <chrono>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "result.h"
#include "router.h"

inline constexpr std::string_view kVersion = "1.5.0";
inline constexpr std::string_view kUserAgent = "Korvane/1.5.0";
/// The store that the program ships with; "storeHost" in the settings
/// file replaces it.
inline constexpr std::string_view kDefaultStoreHost = "halvorn.com";
/// One limit per store request, over connecting, redirects, headers and body.
inline constexpr std::chrono::milliseconds kStoreTimeLimit{12000};
inline constexpr std::size_t kGeneratorLimit = 4u << 20;
inline constexpr std::size_t kFormLimit = 64u << 20;
/// A store answer is a generator script only if it holds these bytes.
inline constexpr std::string_view kGeneratorMarker = "root.HV";

/// Kit id to the generator script's path on the store.
extern const std::map<std::string, std::string, std::less<>> genScripts;
/// Form key to the blank form's path on the store (the gamepad kit has the
/// two forms "xbox" and "ps5").
extern const std::map<std::string, std::string, std::less<>> blankForms;
/// The only store pages that may be opened.
extern const std::set<std::string, std::less<>> storePages;

/// The store host from the settings ("storeHost", when not empty) or the
/// compiled-in default. It may carry a port ("127.0.0.1:47816").
std::string storeHost();

/// The store's answer to a GET of `path` (relative, may carry a query): at
/// most `limit` bytes of a 200 answer. Errors: the transport's own text
/// (kind NoConnection), or "<host> answered <status>" (kind WrongAnswer).
Result<std::string> fetchSite(const std::string& path, std::size_t limit);

struct generatorScript {
  std::string Script;
  std::string Source;  // "live" or "cached"
};

/// A kit's generator script, live from the store (and then cached) or from
/// the cache when the store fails. Errors: "unknown kit", the fetch's
/// error, or "unexpected file from <host>".
Result<generatorScript> generator(const std::string& kit);

/// Saves a kit's blank form into the Forms folder and returns its full
/// path; an earlier copy stands in when the store fails. A different file
/// under the plain name is never overwritten: the new one gets a
/// time-stamped name. Errors: "unknown kit", the fetch's error, "<host> did
/// not send a PDF" (kind WrongAnswer), or the write's error.
Result<std::string> formPath(const std::string& key);

/// Registers "/gen/", "/api/form", "/api/blankform" (the form's bytes) and
/// "/api/site", each behind the guard.
void registerStore(Router& router, const Guard& guard);
