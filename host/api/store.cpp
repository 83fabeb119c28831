/*
 * Fetches generator scripts and blank PDF forms from the web store over HTTPS and keeps local
 * copies that stand in when the store fails. Each route takes a kit or page name from the request
 * and looks it up in one of the tables below, so a request can only pick a listed entry. Scripts
 * go through generator(), which asks the store whether its cached file is still current. Forms go
 * through formPath(), which returns a file on disk for the route to open or send. The host is read
 * from the settings anew for each fetch.
 */
#include "store.h"

#include <cstdio>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

#include "files.h"
#include "folders.h"
#include "platform.h"
#include "system_words.h"
#include "text.h"

// The part after the last slash also names the file in the cache folder, so two kits with
// different scripts must not share it.
const std::map<std::string, std::string, std::less<>> genScripts = {
    {"x56", "assets/js/sc-x56-generator.js"},
    {"solr2", "assets/js/sc-solr2-generator.js"},
    {"gpro", "assets/js/sc-gpro-generator.js"},
    {"solr4", "assets/js/sc-solr4-generator.js"},
    {"gamepad", "assets/js/sc-gamepad-generator.js"},
    {"t16-hosas", "assets/js/sc-t16-hosas-generator.js"},
    {"t16-hotas", "assets/js/sc-t16-hotas-generator.js"},
    {"vp-hotas", "assets/js/sc-vp-hotas-generator.js"},
    {"vp-hosas", "assets/js/sc-vp-hosas-generator.js"},
};

// The last path element becomes the file name in the one Forms folder, so it must differ between
// rows even where the store keeps the forms in separate subfolders.
const std::map<std::string, std::string, std::less<>> blankForms = {
    {"x56", "downloads/starcitizen/Halvorn-X56-StarCitizen-BlankForm.pdf"},
    {"solr2", "downloads/starcitizen/solr2/Halvorn-SOLR2-StarCitizen-BlankForm.pdf"},
    {"gpro", "downloads/starcitizen/gpro/Halvorn-GProYoke-StarCitizen-BlankForm.pdf"},
    {"solr4", "downloads/starcitizen/solr4/Halvorn-SOLR4-StarCitizen-BlankForm.pdf"},
    {"xbox", "downloads/starcitizen/gamepad/Halvorn-Xbox-StarCitizen-BlankForm.pdf"},
    {"ps5", "downloads/starcitizen/gamepad/Halvorn-PS5-StarCitizen-BlankForm.pdf"},
    {"t16-hosas", "downloads/starcitizen/t16000m/Halvorn-T16000M-Dual-StarCitizen-BlankForm.pdf"},
    {"t16-hotas", "downloads/starcitizen/t16000m/Halvorn-T16000M-TWCS-StarCitizen-BlankForm.pdf"},
    {"vp-hotas", "downloads/starcitizen/virpil/Halvorn-VIRPIL-HOTAS-StarCitizen-BlankForm.pdf"},
    {"vp-hosas", "downloads/starcitizen/virpil/Halvorn-VIRPIL-HOSAS-StarCitizen-BlankForm.pdf"},
};

// siteRoute compares the whole text with its case, so "Korvane.html" or a listed page with a query
// added is refused.
const std::set<std::string, std::less<>> storePages = {
    "starcitizen.html",  "starcitizen2.html", "starcitizen3.html",  "starcitizen4.html",
    "starcitizen5.html", "starcitizen8.html", "starcitizen11.html", "korvane.html",
};

namespace {

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back.
std::string lastElement(const std::string& storePath) {
  return storePath.substr(storePath.rfind('/') + 1);
}

using Headers = std::vector<std::pair<std::string, std::string>>;

// One GET against a store host read once, so that every text of one
// request names the same host.
Result<platform::HttpsAnswer> askStore(const std::string& host, const std::string& path, std::size_t limit,
                                       Headers headers = {}) {
  headers.emplace_back("User-Agent", std::string(kUserAgent));
  return platform::httpsGet("https://" + host + "/" + path, headers, limit, kStoreTimeLimit);
}

// The error kind matters to callers: formFailureText picks its sentence by it, one for a transfer
// that failed and another for a store that answered with something other than 200.
Result<std::string> fetchFrom(const std::string& host, const std::string& path, std::size_t limit) {
  auto answer = askStore(host, path, limit);
  if (!answer) return fault(answer.error(), ErrorKind::NoConnection);
  if (answer->Status != 200)
    return fault(host + " answered " + std::to_string(answer->Status), ErrorKind::WrongAnswer);
  return std::move(answer->Body);
}

// The store's validators of a cached generator, kept beside it
// ("<file>.validators": the ETag, then the Last-Modified date, a line each):
// sent back, they let the store answer 304 without a body when its copy is
// the one cached.
fs::path validatorsFile(const fs::path& cacheFile) {
  auto name = cacheFile;
  // += appends to the file name itself, so "a.js" becomes "a.js.validators"; the / operator would
  // have made a path below it.
  return name += ".validators";
}

Headers conditionalHeaders(const fs::path& cacheFile) {
  Headers out;
  auto text = readFile(validatorsFile(cacheFile), 4096);
  if (!text) return out;
  auto newline = text->find('\n');
  // Without a line break the two values cannot be told apart, so none is sent and the store
  // answers with the whole script. A missing ETag is no such case: its line is empty but still
  // there, and the date is read from the second.
  if (newline == std::string::npos) return out;
  auto etag = trimSpace(text->substr(0, newline));
  auto date = trimSpace(text->substr(newline + 1));
  if (!etag.empty()) out.emplace_back("If-None-Match", etag);
  if (!date.empty()) out.emplace_back("If-Modified-Since", date);
  return out;
}

// Looks at the content because a status of 200 proves little: an HTML error page may come with it,
// and must not replace a good cached script.
bool isGenerator(const std::string& text) { return text.find(kGeneratorMarker) != std::string::npos; }

// Keeps a live generator for offline use. A cache that cannot be written
// only costs the offline copy; the validators go first and come back last,
// so they never describe another file than the one cached.
void cacheGenerator(const fs::path& cacheDir, const fs::path& cacheFile, const platform::HttpsAnswer& live) {
  makeFolders(cacheDir);
  std::error_code ec;
  fs::remove(validatorsFile(cacheFile), ec);
  // After a failed write the validators stay removed, so the next request carries no conditions
  // and gets the whole script.
  if (!writeFileReplacing(cacheFile, live.Body)) return;
  if (live.ETag.empty() && live.LastModified.empty()) return;
  auto kept = writeFileReplacing(validatorsFile(cacheFile), live.ETag + "\n" + live.LastModified + "\n");
  (void)kept;
}

bool pathExists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// "name.pdf" becomes "name-YYYYMMDD-HHMMSS.pdf" in local time.
std::string stampedName(std::string name) {
  // The length is tested first: for a shorter name size() - 4 would wrap round and compare() would
  // throw.
  if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".pdf") == 0) name.resize(name.size() - 4);
  std::tm t = platform::localTime(std::time(nullptr));
  char stamp[32];
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 give "202401".
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return name + "-" + stamp + ".pdf";
}

// Elsewhere than on Windows, a store that cannot be reached or sends
// something else is said in a player's words, with the transfer's own line
// after it for a bug report.
std::string formFailureText(const std::string& error, ErrorKind kind) {
  const std::string prefix = "Could not get the blank form: ";
  // Errors of other kinds, such as an unknown kit or a failed write, are not about the store and
  // keep their own text on every system.
  if (windowsWords() || (kind != ErrorKind::NoConnection && kind != ErrorKind::WrongAnswer)) return prefix + error;
  auto host = storeHost();
  if (kind == ErrorKind::NoConnection)
    return prefix + "Korvane can't reach the store (" + host +
           "). Check the internet connection, then try again. Once a form has come, Korvane keeps a copy and opens "
           "that when the store can't be reached.\nDetails: " +
           error;
  return prefix + "the store (" + host +
         ") sent something other than the form, so nothing was saved. Try again later.\nDetails: " + error;
}

void genRoute(const HttpRequest& req, HttpResponse& res) {
  // "/gen/x56.js" leaves "x56". What is left must be a whole table key, so "/gen/" (empty) and
  // "/gen/x56/x56.js" ("x56/x56") both end as an unknown kit.
  std::string_view kit = req.path;
  if (kit.starts_with("/gen/")) kit.remove_prefix(5);
  if (kit.ends_with(".js")) kit.remove_suffix(3);
  auto script = generator(std::string(kit));
  if (!script) return plainError(res, 502, "The XML generator could not be loaded: " + script.error());
  res.status = 200;
  res.setHeader("Content-Type", "text/javascript; charset=utf-8");
  res.setHeader("Cache-Control", "no-store");
  res.setHeader("X-KVN-Source", script->Source);
  res.body = std::move(script->Script);
}

void formRoute(const HttpRequest& req, HttpResponse& res) {
  std::string kit;
  if (!readJSON(req, {{"Kit", &kit}})) return jsonError(res, 400, "bad request");
  auto saved = formPath(kit);
  if (!saved) return jsonError(res, 400, formFailureText(saved.error(), saved.errorKind()));
  // The path may be that of an earlier copy, so the form still opens when the store has failed.
  platform::shellOpen(*saved);
  jsonOut(res, 200, Json{{"saved", *saved}});
}

// The blank form's bytes for the page to fill in itself. The copy in the
// Forms folder is the one sent, so a form once fetched still comes offline.
void blankFormRoute(const HttpRequest& req, HttpResponse& res) {
  std::string kit;
  if (!readJSON(req, {{"Kit", &kit}})) return jsonError(res, 400, "bad request");
  auto saved = formPath(kit);
  if (!saved) return jsonError(res, 400, formFailureText(saved.error(), saved.errorKind()));
  if (!fileBody(res, *saved)) return jsonError(res, 400, "Could not read the blank form " + *saved + ".");
  res.status = 200;
  res.setHeader("Content-Type", "application/pdf");
  res.setHeader("Cache-Control", "no-store");
}

void siteRoute(const HttpRequest& req, HttpResponse& res) {
  std::string page;
  // A request without a page leaves the text empty, which is not in the list, so it gets the same
  // answer as unreadable JSON.
  if (!readJSON(req, {{"Page", &page}}) || !storePages.contains(page))
    return jsonError(res, 400, "unknown page");
  auto url = "https://" + storeHost() + "/" + page;
  platform::shellOpen(url);
  jsonOut(res, 200, Json{{"opened", url}});
}

}  // namespace

std::string storeHost() {
  // A host made only of blanks counts as not set.
  auto configured = trimSpace(loadSettings().StoreHost.value_or(""));
  return configured.empty() ? std::string(kDefaultStoreHost) : configured;
}

Result<std::string> fetchSite(const std::string& path, std::size_t limit) {
  return fetchFrom(storeHost(), path, limit);
}

Result<generatorScript> generator(const std::string& kit) {
  auto row = genScripts.find(kit);
  if (row == genScripts.end()) return fault("unknown kit");
  auto cacheDir = toPath(appData()) / "cache";
  auto cacheFile = cacheDir / toPath(lastElement(row->second));

  auto host = storeHost();
  auto cached = readFile(cacheFile, kGeneratorLimit);
  // Conditions go out only for a cached text that holds the marker. A 304 brings no body, so a
  // damaged copy must be asked for without them to be replaced.
  bool cachedIsGenerator = cached && isGenerator(*cached);
  auto live = askStore(host, row->second + "?app=" + std::string(kVersion), kGeneratorLimit,
                       cachedIsGenerator ? conditionalHeaders(cacheFile) : Headers{});
  // 304: the store still has the copy cached.
  if (live && live->Status == 304 && cachedIsGenerator) return generatorScript{std::move(*cached), "live"};
  if (live && live->Status == 200 && isGenerator(live->Body)) {
    cacheGenerator(cacheDir, cacheFile, *live);
    return generatorScript{std::move(live->Body), "live"};
  }
  // Reached when the transfer failed, the status was not usable or the marker was missing. The
  // cached text goes before the error, so the three errors below are seen only when no cached file
  // could be read.
  if (cached) return generatorScript{std::move(*cached), "cached"};
  if (!live) return fault(live.error(), ErrorKind::NoConnection);
  if (live->Status != 200) return fault(host + " answered " + std::to_string(live->Status), ErrorKind::WrongAnswer);
  return fault("unexpected file from " + host, ErrorKind::WrongAnswer);
}

Result<std::string> formPath(const std::string& key) {
  auto row = blankForms.find(key);
  if (row == blankForms.end()) return fault("unknown kit");
  auto forms = toPath(korvaneDocs("Forms"));
  auto name = lastElement(row->second);
  auto plain = forms / toPath(name);

  auto host = storeHost();
  auto pdf = fetchFrom(host, row->second, kFormLimit);
  // A page sent with status 200 in place of the form fails this test and is not saved as a PDF.
  if (pdf && pdf->starts_with("%PDF")) {
    auto target = plain;
    if (pathExists(plain)) {
      // A file longer than the new one differs anyway: reading stops there.
      auto old = readFile(plain, pdf->size());
      // The same form again: nothing to write.
      if (old && *old == *pdf) return fromPath(plain);
      // The plain name holds other bytes, perhaps a form that the user has filled in, so it is
      // left alone.
      target = forms / toPath(stampedName(name));
    }
    auto written = writeFileReplacing(target, *pdf);
    // A failed write is reported even if an older copy exists; that copy stands in only when the
    // fetch gave no PDF.
    if (!written) return fault(written.error());
    return fromPath(target);
  }
  if (pathExists(plain)) return fromPath(plain);
  if (!pdf) return fault(pdf.error(), pdf.errorKind());
  return fault(host + " did not send a PDF", ErrorKind::WrongAnswer);
}

void registerStore(Router& router, const Guard& guard) {
  // A subtree, because the kit is part of the path; the other routes take it or the page from the
  // JSON body.
  router.addSubtree("/gen/", guard(genRoute));
  router.add("/api/form", guard(formRoute));
  router.add("/api/blankform", guard(blankFormRoute));
  router.add("/api/site", guard(siteRoute));
}
