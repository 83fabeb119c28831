/*
 * Answers JSON requests about game installs by calling the discovery, settings and backup code. A
 * handler with a request body reads its fields first. Where one works on an install, it looks the
 * given path up with knownInstall and goes on with the record found, not with the path's text.
 * Refusals leave as status 400 with a sentence for the player, successes as 200 with an object.
 * Nothing is remembered here between requests: the settings and the disk hold all state.
 */
#include "bindings_api.h"

#include <system_error>

#include "bindings_backup.h"
#include "discovery.h"
#include "files.h"
#include "game_folder.h"
#include "folders.h"
#include "letter_case.h"
#include "platform.h"
#include "system_words.h"
#include "text.h"

const char* const kNotOnTheList =
    "That Star Citizen folder isn't on the list any more. Refresh and pick it again.";

namespace {

// 2 * 1,048,576 = 2,097,152 bytes; a text of exactly this size still passes.
constexpr std::size_t kLayoutLimit = 2u << 20;

// An empty list becomes JSON null, not [], so a reader of the answer must expect both null and an
// array.
Json textsOrNull(const std::vector<std::string>& list) {
  if (list.empty()) return nullptr;
  return Json(list);
}

void installs(const HttpRequest&, HttpResponse& res) {
  Json out = Json::object();
  out["backups"] = korvaneDocs("Backups");
  out["forms"] = korvaneDocs("Forms");
  out["installs"] = installsJson(findInstalls());
  out["running"] = gameRunning();
  jsonOut(res, 200, out);
}

// The typed text is cleaned, its home shorthand expanded and the result turned into a game root;
// an empty root means no game was found there. What gets saved is that root, not what the player
// typed.
void addFolder(const HttpRequest& req, HttpResponse& res) {
  std::string folder;
  if (!readJSON(req, {{"Folder", &folder}})) return jsonError(res, 400, "bad request");
  // The system would see only the part before a NUL, and the checks with it.
  auto root = folder.find('\0') == std::string::npos ? gameRootFrom(platform::expandHome(cleanPath(folder)))
                                                      : std::string();
  if (root.empty()) return jsonError(res, 400, noGameFolderText());
  // The list is read and changed inside the callback, on the settings handed to it. A root already
  // listed under the same name leaves them as they were, and that alone is no refusal.
  auto saved = changeSettings([&](Settings& s) {
    auto libs = s.Libraries.value_or(std::vector<std::string>{});
    for (const auto& known : libs)
      if (sameName(known, root)) return;
    libs.push_back(root);
    s.Libraries = std::move(libs);
  });
  if (!saved) return jsonError(res, 400, "The folder was not added: " + saved.error());
  Json out = Json::object();
  out["installs"] = installsJson(findInstalls());
  jsonOut(res, 200, out);
}

// Both the name and the text are checked before the disk is touched, since the name becomes part
// of the target path.
void installLayout(const HttpRequest& req, HttpResponse& res) {
  std::string path, fileName, xml;
  if (!readJSON(req, {{"Path", &path}, {"FileName", &fileName}, {"XML", &xml}}))
    return jsonError(res, 400, "bad request");
  auto in = knownInstall(path);
  if (!in) return jsonError(res, 400, kNotOnTheList);
  if (!validLayoutName(fileName))
    return jsonError(res, 400, "The file name must look like layout_Name.xml (letters, numbers and _ only).");
  if (!looksLikeLayout(xml)) return jsonError(res, 400, "That isn't a Star Citizen layout.");

  auto target = joinPath(in->Mappings, fileName);
  std::string backup;
  std::error_code ec;
  auto status = std::filesystem::status(toPath(target), ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
    // The old file must be saved before it is replaced: only a channel with
    // nothing to back up may go on without a safety backup.
    auto safety = makeBackup(*in, "before-install");
    // Three outcomes: a backup was made and its name goes into the answer; none was made but the
    // channel has bindings, so the install stops; or there was nothing to back up, and `backup`
    // stays empty.
    if (safety) {
      backup = safety->Name;
    } else if (hasBindings(*in)) {
      return jsonError(res, 400,
                       "The safety backup of the layouts there could not be made, so nothing was installed: " +
                           safety.error());
    }
  }
  // The same all-or-nothing write as a restore; it also makes the mappings
  // folder, and one it cannot make is reported with the system's reason.
  FileBatch batch;
  // Staging comes first and commit only follows if it worked, so `written` holds the first failure
  // of the two steps.
  auto written = batch.stage(toPath(target), xml);
  if (written) written = batch.commit();
  if (!written) {
    auto why = written.error();
    // Only a partly written batch may have changed files, so only then is the player told how to
    // use the safety backup; any other failure says that nothing changed.
    if (written.errorKind() == ErrorKind::PartlyWritten)
      why += safetyBackupAdvice(backup, kRestoreBindingsHow);
    else
      why += "; nothing was changed";
    return jsonError(res, 400, "Could not save it there: " + why + installRefusedHint(target));
  }
  Json out = Json::object();
  out["backup"] = backup;
  out["running"] = gameRunning();
  out["saved"] = target;
  jsonOut(res, 200, out);
}

void backupNow(const HttpRequest& req, HttpResponse& res) {
  answerNewBackup(req, res, [](const Install& in) { return makeBackup(in, ""); });
}

void backups(const HttpRequest&, HttpResponse& res) {
  Json list = Json::array();
  for (const auto& b : listBackups()) list.push_back(backupInfoJson(b));
  Json out = Json::object();
  out["backups"] = list.empty() ? Json(nullptr) : list;
  out["folder"] = korvaneDocs("Backups");
  jsonOut(res, 200, out);
}

void restore(const HttpRequest& req, HttpResponse& res) {
  std::string name, path;
  if (!readJSON(req, {{"Name", &name}, {"Path", &path}})) return jsonError(res, 400, "bad request");
  auto in = knownInstall(path);
  if (!in) return jsonError(res, 400, kNotOnTheList);
  // This check must come before restoreBackup, as a restore made while the game runs would be
  // lost.
  if (gameRunning())
    return jsonError(res, 400,
                     "Close Star Citizen first. The game rewrites its bindings when it exits, which would undo the "
                     "restore.");
  auto result = restoreBackup(name, *in);
  // Windows passes the backup layer's text on as it is.
  if (!result.ok())
    return jsonError(res, 400,
                     windowsWords() || result.Error.rfind("could not write", 0) != 0
                         ? result.Error
                         : result.Error + restoreRefusedHint(result.Error, in->Path));
  Json out = Json::object();
  out["restored"] = textsOrNull(result.Written);
  out["safety"] = result.SafetyBackup;
  jsonOut(res, 200, out);
}

// The request picks a folder by one of four words and cannot name one freely: `Path` counts only
// for "mappings", and there it must match a known install.
void openFolder(const HttpRequest& req, HttpResponse& res) {
  std::string what, path;
  if (!readJSON(req, {{"What", &what}, {"Path", &path}})) return jsonError(res, 400, "bad request");
  std::string folder;
  if (what == "forms") {
    folder = korvaneDocs("Forms");
  } else if (what == "backups") {
    folder = korvaneDocs("Backups");
  } else if (what == "shared") {
    folder = shareDir();
    if (folder.empty()) return jsonError(res, 400, "No shared backup folder is set yet.");
  } else if (what == "mappings") {
    auto in = knownInstall(path);
    if (!in) return jsonError(res, 400, "unknown folder");
    folder = in->Mappings;
    // An install may not have this folder yet, so it is made first to give the shell something to
    // open.
    makeFolders(toPath(folder));
  } else {
    return jsonError(res, 400, "unknown folder");
  }
  platform::shellOpen(folder);
  Json out = Json::object();
  out["opened"] = folder;
  jsonOut(res, 200, out);
}

}  // namespace

// `make` runs only once the path has matched a known install, so it can rely on a filled record.
// Its error text goes to the player unchanged.
void answerNewBackup(const HttpRequest& req, HttpResponse& res,
                     const std::function<Result<BackupInfo>(const Install&)>& make) {
  std::string path;
  if (!readJSON(req, {{"Path", &path}})) return jsonError(res, 400, "bad request");
  auto in = knownInstall(path);
  if (!in) return jsonError(res, 400, kNotOnTheList);
  auto made = make(*in);
  if (!made) return jsonError(res, 400, made.error());
  Json out = Json::object();
  out["backup"] = backupInfoJson(*made);
  out["running"] = gameRunning();
  jsonOut(res, 200, out);
}

bool validLayoutName(std::string_view name) {
  constexpr std::string_view prefix = "layout_", suffix = ".xml";
  // 7 + 4 + 1 = 12 characters at least, as in "layout_a.xml". Testing this first keeps the
  // subtractions below from going under zero.
  if (name.size() < prefix.size() + suffix.size() + 1) return false;
  if (name.substr(0, prefix.size()) != prefix || name.substr(name.size() - suffix.size()) != suffix) return false;
  // For "layout_ab_2.xml" this takes 15 - 7 - 4 = 4 characters from position 7: "ab_2".
  auto middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (middle.empty() || middle.size() > 80) return false;
  // Dots and path separators are refused along with the rest, so a name that passes stays a single
  // file name when joined to the mappings folder.
  for (char c : middle)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

bool looksLikeLayout(std::string_view xml) {
  if (xml.size() > kLayoutLimit) return false;
  std::size_t at = 0;
  while (at < xml.size() && isSpaceChar(xml[at])) ++at;
  // With position 0 given, rfind tests only the start of the text. Anything but white space before
  // the tag, even an XML declaration, makes this false, as does an empty text.
  return xml.substr(at).rfind("<ActionMaps", 0) == 0;
}

void registerSC(Router& router, const Guard& guard) {
  router.add("/api/sc/installs", guard(installs));
  router.add("/api/sc/addfolder", guard(addFolder));
  router.add("/api/sc/install", guard(installLayout));
  router.add("/api/sc/backup", guard(backupNow));
  router.add("/api/sc/backups", guard(backups));
  router.add("/api/sc/restore", guard(restore));
  router.add("/api/open", guard(openFolder));
}
