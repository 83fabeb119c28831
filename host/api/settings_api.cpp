/*
 * Handles the settings requests, each reached through the guard that registerSettings wraps around
 * it. A handler that takes JSON reads it first and answers 400 at the first refusal, so a setting
 * is stored or a backup restored only after the handler's own checks have passed. Preview and
 * restore turn the request's path into an install through knownInstall, and find the backup by the
 * name that the client sends. A new shared folder goes through checkShareDir, which proves it
 * writable with a trial file.
 */
#include "settings_api.h"

#include <system_error>

#include "archive.h"
#include "bindings_api.h"
#include "discovery.h"
#include "files.h"
#include "folders.h"
#include "platform.h"
#include "settings_backup.h"
#include "system_words.h"
#include "text.h"

namespace {

// An empty list goes out as null and not as [], so a reader of "restored" must accept both.
Json textsOrNull(const std::vector<std::string>& list) {
  if (list.empty()) return nullptr;
  return Json(list);
}

void state(const HttpRequest&, HttpResponse& res) {
  auto settings = loadSettings();
  auto stored = settings.ShareDir;
  Json pc = Json::object();
  pc["computer"] = platform::hostName();
  pc["custom"] = trimSpace(settings.PCName);
  pc["name"] = pcName();
  Json share = Json::object();
  share["dir"] = stored;
  // False both when no folder is stored and when the stored one yields nothing from shareDir();
  // "dir" beside it tells the two apart.
  share["ok"] = !stored.empty() && !shareDir().empty();
  Json list = Json::array();
  for (const auto& b : listSettingsBackups()) list.push_back(backupInfoJson(b));

  Json out = Json::object();
  out["backups"] = list;
  out["installs"] = installsJson(findInstalls());
  out["local"] = korvaneDocs("Backups");
  out["pc"] = pc;
  out["running"] = gameRunning();
  out["share"] = share;
  jsonOut(res, 200, out);
}

void config(const HttpRequest& req, HttpResponse& res) {
  // An empty optional leaves the setting as it is. That differs from an empty text: checkShareDir
  // turns "" into "", which then clears the folder.
  std::optional<std::string> name, dir;
  if (!readJSON(req, {{"PCName", &name}, {"ShareDir", &dir}})) return jsonError(res, 400, "bad request");
  // Both values are checked before either is stored, so a refused folder does not leave a new name
  // behind.
  std::optional<std::string> newName, newDir;
  if (name) {
    auto tidy = tidyPcName(*name);
    if (!tidy) return jsonError(res, 400, tidy.error());
    newName = *tidy;
  }
  if (dir) {
    auto checked = checkShareDir(*dir);
    if (!checked) return jsonError(res, 400, checked.error());
    newDir = *checked;
  }
  auto saved = changeSettings([&](Settings& s) {
    if (newName) s.PCName = *newName;
    if (newDir) s.ShareDir = *newDir;
  });
  if (!saved) return jsonError(res, 400, "The setting was not saved: " + saved.error());
  Json out = Json::object();
  out["ok"] = true;
  jsonOut(res, 200, out);
}

struct PartsRequest {
  std::string Name, Path;
  // Preview and restore replace an absent list with an empty one, so the functions they call
  // cannot tell the two apart.
  std::optional<std::vector<std::string>> Parts;
};

void preview(const HttpRequest& req, HttpResponse& res) {
  PartsRequest r;
  if (!readJSON(req, {{"Name", &r.Name}, {"Path", &r.Path}, {"Parts", &r.Parts}}))
    return jsonError(res, 400, "bad request");
  auto in = knownInstall(r.Path);
  if (!in) return jsonError(res, 400, kNotOnTheList);
  auto p = previewRestore(r.Name, r.Parts.value_or(std::vector<std::string>{}), *in);
  if (!p) return jsonError(res, 400, p.error());
  Json files = Json::array();
  for (const auto& f : p->Files) files.push_back(previewFileJson(f));
  Json out = Json::object();
  out["backup"] = backupInfoJson(p->Backup);
  out["files"] = files.empty() ? Json(nullptr) : files;
  out["install"] = installJson(*in);
  out["pc"] = pcName();
  out["running"] = gameRunning();
  jsonOut(res, 200, out);
}

void backupNow(const HttpRequest& req, HttpResponse& res) {
  // An empty note: the backup goes to the shared folder when one is set.
  answerNewBackup(req, res, [](const Install& in) { return makeSettingsBackup(in, ""); });
}

void restore(const HttpRequest& req, HttpResponse& res) {
  PartsRequest r;
  if (!readJSON(req, {{"Name", &r.Name}, {"Path", &r.Path}, {"Parts", &r.Parts}}))
    return jsonError(res, 400, "bad request");
  auto in = knownInstall(r.Path);
  if (!in) return jsonError(res, 400, kNotOnTheList);
  // Tested before restoreSettings is called, so this refusal leaves the game's files as they were.
  if (gameRunning())
    return jsonError(res, 400,
                     "Close Star Citizen first. The game rewrites its settings when it exits, which would undo the "
                     "restore.");
  auto result = restoreSettings(r.Name, r.Parts.value_or(std::vector<std::string>{}), *in);
  if (!result.ok()) {
    auto text = result.Error;
    // The hint is chosen by how the error text begins, so the wording of restoreSettings' write
    // errors and this prefix must change together.
    if (text.rfind("could not write", 0) == 0) text += restoreRefusedHint(text, in->Path);
    return jsonError(res, 400, text);
  }
  Json out = Json::object();
  out["restored"] = textsOrNull(result.Written);
  out["safety"] = result.SafetyBackup;
  jsonOut(res, 200, out);
}

void importZip(const HttpRequest& req, HttpResponse& res) {
  if (req.method != "POST") return jsonError(res, 400, "bad request");
  if (req.body.empty() || req.bodyCut || req.body.size() > kMaxBody)
    return jsonError(res, 400, "That file is empty or too big for a settings backup.");
  auto stored = importBackup(req.queryValue("name"), req.body);
  if (!stored) return jsonError(res, 400, stored.error());
  Json out = Json::object();
  out["backup"] = backupInfoJson(*stored);
  jsonOut(res, 200, out);
}

void download(const HttpRequest& req, HttpResponse& res) {
  auto name = req.queryValue("name");
  // Checked before use, since the name becomes both a path and the quoted file name in the header
  // below.
  if (!validBackupName(name)) return plainError(res, 400, "not a Korvane backup");
  // Sent as it is read: a backup of any size costs the host one buffer.
  if (!fileBody(res, backupPath(name).Path)) return plainError(res, 404, "that backup is gone");
  res.status = 200;
  res.setHeader("Content-Type", "application/zip");
  res.setHeader("Content-Disposition", "attachment; filename=\"" + name + "\"");
  res.setHeader("Cache-Control", "no-store");
}

}  // namespace

Result<std::string> checkShareDir(std::string_view dir) {
  auto text = trimSpace(dir);
  while (!text.empty() && text.front() == '"') text.erase(0, 1);
  while (!text.empty() && text.back() == '"') text.pop_back();
  // Blanks can also stand inside the quotes: `" /srv/share "` loses its quotes above and the inner
  // blanks here.
  text = trimSpace(text);
  if (text.empty()) return std::string();
  text = platform::expandHome(text);
  const auto missing = missingFolderText();
  // The system would see only the part before a NUL.
  if (text.find('\0') != std::string::npos) return fault(missing);

  // Works on the text alone: "/srv/a/../b/" becomes "/srv/b/", and the loop below then makes it
  // "/srv/b".
  auto path = toPath(text).lexically_normal();
  auto cleaned = fromPath(path);
  // A final separator stays only on a root ("D:\", "/").
  while (cleaned.size() > 1 && (cleaned.back() == '/' || cleaned.back() == '\\') &&
         fromPath(toPath(cleaned).root_path()) != cleaned)
    cleaned.pop_back();
  std::error_code ec;
  if (!toPath(cleaned).is_absolute() || !std::filesystem::is_directory(toPath(cleaned), ec))
    return fault(missing);
  // That a folder exists says nothing about the right to write there, so a small file is really
  // written. A failure to remove it again is ignored.
  auto probe = toPath(joinPath(cleaned, ".kvn-write-test"));
  if (auto written = writeFileReplacing(probe, "ok"); !written)
    return fault("Korvane can't write to that folder: " + written.error());
  std::filesystem::remove(probe, ec);
  return cleaned;
}

void registerSettings(Router& router, const Guard& guard) {
  router.add("/api/sc/settings/state", guard(state));
  router.add("/api/sc/settings/config", guard(config));
  router.add("/api/sc/settings/preview", guard(preview));
  router.add("/api/sc/settings/backup", guard(backupNow));
  router.add("/api/sc/settings/restore", guard(restore));
  // One byte above the allowed size, so that importZip can tell a body that is too big from one of
  // exactly kMaxBody.
  router.add("/api/sc/settings/import", guard(importZip), kMaxBody + 1);
  router.add("/api/sc/settings/download", guard(download));
}
