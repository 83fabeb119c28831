/*
 * Builds the sentences that follow a refused write or an unusable folder, and tells the page which
 * system it runs on. One platform test splits each text function into a fixed Windows wording and
 * one for other systems. There, the two permission hints ask the platform layer why a path refuses
 * writing and wrap its reason, while the folder texts stay fixed.
 */
#include "system_words.h"

#include "json.h"
#include "platform.h"

bool windowsWords() { return platform::systemName() == "windows"; }

std::string installRefusedHint(const std::string& target) {
  if (windowsWords())
    return ". If Star Citizen is installed under Program Files, run Korvane as administrator once, or save the XML "
           "and copy it in.";
  auto why = platform::writeRefusal(target);
  if (why.empty()) return ". Save the XML and copy it in instead.";
  // The reason is known to be non-empty here, which back() needs. A full stop is added just when
  // the reason lacks one, so the next sentence never follows two.
  return ". " + why + (why.back() == '.' ? "" : ".") + " Or save the XML and copy it in.";
}

std::string restoreRefusedHint(const std::string& error, const std::string& installPath) {
  if (windowsWords())
    return ". If Star Citizen is installed under Program Files, close Korvane, right-click it and pick Run as "
           "administrator, then restore again.";
  // "could not write <path>: <reason>": the reason is the system's own and
  // holds no ": ", the path may.
  std::string path = installPath;
  const std::string prefix = "could not write ";
  auto cut = error.rfind(": ");
  // rfind at position 0 is a prefix test. In "could not write /a: b/USER.cfg: Permission denied"
  // the last ": " stands before "Permission", so the path is "/a: b/USER.cfg". Requiring cut to
  // lie past the 16 characters of the prefix refuses an empty path.
  if (error.rfind(prefix, 0) == 0 && cut != std::string::npos && cut > prefix.size())
    path = error.substr(prefix.size(), cut - prefix.size());
  auto why = platform::writeRefusal(path);
  if (why.empty()) return "";
  return ". " + why + (why.back() == '.' ? "" : ".") + " Then restore again.";
}

std::string missingFolderText() {
  if (windowsWords())
    return "That folder doesn't exist on this PC. Copy the full path from File Explorer's address bar, for example "
           "D:\\Dropbox\\Star Citizen Backups.";
  return "That folder doesn't exist on this PC. Copy the full path from your file manager (Ctrl+L shows it), for "
         "example ~/Dropbox/Star Citizen Backups.";
}

std::string noGameFolderText() {
  if (windowsWords())
    return "No StarCitizen folder there. Pick the folder that holds StarCitizen (usually Roberts Space Industries), "
           "or the LIVE folder itself.";
  return "No StarCitizen folder there. Pick the game's Wine prefix (the folder that holds drive_c) or a folder "
         "inside it, such as the one that holds StarCitizen or the LIVE folder itself.";
}

namespace {

void systemRoute(const HttpRequest&, HttpResponse& res) {
  jsonOut(res, 200, Json{{"system", std::string(platform::systemName())}});
}

}  // namespace

void registerSystem(Router& router, const Guard& guard) { router.add("/api/system", guard(systemRoute)); }
