/*
 * Serves read-only views of an install's bindings files: one file in full, the names of its
 * layouts, or the findings for many files at once. Each handler finds the install by its path,
 * then lists the mappings folder through layoutNames. The two that read contents share
 * readBindings and lay the file's bindings over liveBindings' result before answering. The files
 * are read again for each request, as nothing is kept between them.
 */
#include "game_bindings_api.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "bindings_api.h"
#include "bindings_check.h"
#include "discovery.h"
#include "files.h"
#include "folders.h"
#include "game_bindings.h"

namespace {

// Used both as the name shown in answers and as a value of `File` that means the same as leaving
// it empty.
constexpr const char* kActionmapsName = "actionmaps.xml";

// The layout files of the mappings folder ("*.xml", any letter case), in byte order.
std::vector<std::string> layoutNames(const Install& in) {
  std::vector<std::string> out;
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing: the loop ends and the
  // names found so far are returned, possibly none.
  for (fs::directory_iterator it(toPath(in.Mappings), ec), end; !ec && it != end; it.increment(ec)) {
    auto name = fromPath(it->path().filename());
    // Drops names too short to have anything before ".xml", and keeps the subtraction below from
    // going under zero.
    if (name.size() < 5) continue;
    auto ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    // A separate code, so that one entry whose type can't be read is skipped without ending the
    // whole loop through `ec`.
    std::error_code fileEc;
    if (ext == ".xml" && it->is_regular_file(fileEc)) out.push_back(std::move(name));
  }
  // Folder order is unspecified; sorting also makes the check's cut at its limit pick the same
  // files each time.
  std::sort(out.begin(), out.end());
  return out;
}

// The size limit is applied while reading, before any parsing, and gets its own wording; other
// read errors keep theirs.
Result<BindingsFile> readBindings(const std::string& path) {
  auto text = readFile(toPath(path), kBindingsFileLimit);
  if (!text) {
    if (text.errorKind() == ErrorKind::TooLarge)
      return fault("The bindings file is larger than 8 MiB; that is not one the game wrote.");
    return fault(text.error());
  }
  return parseBindings(*text);
}

Json namesOrNull(const std::vector<std::string>& list) { return list.empty() ? Json(nullptr) : Json(list); }

// {Path, File}: File empty for actionmaps.xml, else one name of the mappings folder.
void gameBindings(const HttpRequest& req, HttpResponse& res) {
  std::string path, file;
  if (!readJSON(req, {{"Path", &path}, {"File", &file}})) return jsonError(res, 400, "bad request");
  auto in = knownInstall(path);
  if (!in) return jsonError(res, 400, kNotOnTheList);
  auto layouts = layoutNames(*in);
  std::string target;
  if (file.empty() || file == kActionmapsName) {
    if (!in->HasActions)
      return jsonError(res, 400,
                       "This install has no bindings file yet: start the game once and leave it from the menu, "
                       "or pick a layout of its mappings folder.");
    target = in->Actionmaps;
    // An empty request name is filled in here, so the answer and any error text name the file that
    // was read.
    file = kActionmapsName;
  } else {
    // Only a name the folder lists: nothing else of the disk can be named.
    if (std::find(layouts.begin(), layouts.end(), file) == layouts.end())
      return jsonError(res, 400, "That layout is no longer in the mappings folder. Refresh and pick it again.");
    target = joinPath(in->Mappings, file);
  }
  auto read = readBindings(target);
  if (!read) return jsonError(res, 400, file + ": " + read.error());
  Json more = Json::object();
  more["file"] = file;
  more["layouts"] = namesOrNull(layouts);
  jsonTextOut(res, 200, bindingsText(*read, liveBindings(*read), more));
}

// {Path}: the layouts of the install's mappings folder, for a choice of
// which file to read without reading any.
void gameLayouts(const HttpRequest& req, HttpResponse& res) {
  std::string path;
  if (!readJSON(req, {{"Path", &path}})) return jsonError(res, 400, "bad request");
  auto in = knownInstall(path);
  if (!in) return jsonError(res, 400, kNotOnTheList);
  Json out = Json::object();
  out["hasActionmaps"] = in->HasActions;
  // Here an empty folder gives [], while gameBindings answers null for the same case.
  out["layouts"] = Json(layoutNames(*in));
  jsonOut(res, 200, out);
}

// {Path, Plugged}: Plugged lists the USB ids ("vvvv:pppp", "gamepad") seen now, or is null.
void bindingsCheck(const HttpRequest& req, HttpResponse& res) {
  std::string path;
  std::optional<std::vector<std::string>> plugged;
  if (!readJSON(req, {{"Path", &path}, {"Plugged", &plugged}})) return jsonError(res, 400, "bad request");
  auto in = knownInstall(path);
  if (!in) return jsonError(res, 400, kNotOnTheList);
  // "AB12:00FF" is passed on as "ab12:00ff". A null list is left null, which is not the same as an
  // empty one.
  if (plugged)
    for (auto& id : *plugged) std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
  std::vector<std::pair<std::string, std::string>> files;
  if (in->HasActions) files.emplace_back(kActionmapsName, in->Actionmaps);
  auto layouts = layoutNames(*in);
  // With 230 layouts the first 200 by name are checked and "more" is true. actionmaps.xml comes on
  // top of the limit, so up to 201 files are read.
  bool cut = layouts.size() > kCheckedLayoutsLimit;
  if (cut) layouts.resize(kCheckedLayoutsLimit);
  for (const auto& name : layouts) files.emplace_back(name, joinPath(in->Mappings, name));
  Json list = Json::array();
  for (const auto& [name, full] : files) {
    Json one = Json::object();
    one["file"] = name;
    auto read = readBindings(full);
    // A file that can't be read gets its own error text and empty findings, and the rest are still
    // checked.
    if (!read) {
      one["error"] = read.error();
      one["findings"] = Json::array();
    } else {
      one["error"] = "";
      one["findings"] = findingsJson(checkBindings(*read, liveBindings(*read), plugged));
    }
    list.push_back(std::move(one));
  }
  Json out = Json::object();
  out["files"] = std::move(list);
  out["more"] = cut;
  jsonOut(res, 200, out);
}

}  // namespace

void registerGameBindings(Router& router, const Guard& guard) {
  router.add("/api/sc/gamebindings", guard(gameBindings));
  router.add("/api/sc/bindingscheck", guard(bindingsCheck));
  router.add("/api/sc/gamelayouts", guard(gameLayouts));
}
