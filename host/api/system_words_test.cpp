// The texts that name the system's own programs, places and permissions, the
// Windows ones and their Linux counterparts side by side: each build checks
// its own (the Windows suite runs under Wine).
#include "system_words.h"

#include <gtest/gtest.h>

#include <functional>

#include "files.h"
#include "json.h"
#include "test_sandbox.h"

#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

const std::string kAddr = "127.0.0.1:47815";
const std::string kToken(48, 't');

}  // namespace

TEST(SystemWords, TheRouteNamesTheSystem) {
  Router router;
  // The guard gets the same address and token that the request carries in its headers below, so
  // the test reaches the route itself and not a refusal.
  Guard guard(kAddr, kToken);
  registerSystem(router, guard);
  HttpRequest req;
  req.method = "GET";
  req.path = req.target = "/api/system";
  req.headers.emplace("Host", kAddr);
  req.headers.emplace("X-KVN-Token", kToken);
  HttpResponse res;
  router.dispatch(req, res);
  EXPECT_EQ(res.status, 200);
  // The body is compared byte for byte, including the line end after the closing brace.
  EXPECT_EQ(res.body, std::string("{\"system\":\"") + (windowsWords() ? "windows" : "linux") + "\"}\n");
}

// The mappings folder exists and the test's user may write there, so outside Windows no permission
// reason is found: the install hint falls back to its short form and the restore hint is empty.
// The full disk named in the failure text must not be turned into advice about permissions.
TEST(SystemWords, HintsAfterAFailedWriteWhereTheUserMayWrite) {
  Sandbox box;
  auto mappings = box.dir("Game/LIVE/user/client/0/controls/mappings");
  makeFolders(toPath(mappings));
  auto target = fromPath(toPath(mappings) / "layout_A.xml");
  auto failed = "could not write " + target + ": No space left on device";
  struct Case {
    const char* what;
    std::string got, windows, linux;
  } cases[] = {
      {"install", installRefusedHint(target),
       ". If Star Citizen is installed under Program Files, run Korvane as administrator once, or save the XML and "
       "copy it in.",
       ". Save the XML and copy it in instead."},
      {"restore", restoreRefusedHint(failed, box.dir("Game/LIVE")),
       ". If Star Citizen is installed under Program Files, close Korvane, right-click it and pick Run as "
       "administrator, then restore again.",
       ""},
      {"shared folder", missingFolderText(),
       "That folder doesn't exist on this PC. Copy the full path from File Explorer's address bar, for example "
       "D:\\Dropbox\\Star Citizen Backups.",
       "That folder doesn't exist on this PC. Copy the full path from your file manager (Ctrl+L shows it), for "
       "example ~/Dropbox/Star Citizen Backups."},
      {"no game folder", noGameFolderText(),
       "No StarCitizen folder there. Pick the folder that holds StarCitizen (usually Roberts Space Industries), or "
       "the LIVE folder itself.",
       "No StarCitizen folder there. Pick the game's Wine prefix (the folder that holds drive_c) or a folder inside "
       "it, such as the one that holds StarCitizen or the LIVE folder itself."},
  };
  // The row's label goes into the failure message, since all the rows share this one check.
  for (const auto& c : cases) EXPECT_EQ(c.got, windowsWords() ? c.windows : c.linux) << c.what;
}

#ifndef _WIN32
namespace {

// What `fn` answers when run as the user `uid`, in a child process.
std::string asUser(uid_t uid, const std::function<std::string()>& fn) {
  int fds[2];
  if (::pipe(fds) != 0) return "<no pipe>";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    // The group goes first: once setuid has given up root, the process may no longer switch to
    // another group. _exit ends the child without running the exit handlers it inherited from the
    // test program.
    if (::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(2);
    auto text = fn();
    auto n = ::write(fds[1], text.data(), text.size());
    ::_exit(n == static_cast<ssize_t>(text.size()) ? 0 : 3);
  }
  ::close(fds[1]);
  std::string out;
  char buf[512];
  // Reading ends when no write end of the pipe is open, which is why the parent closes its own
  // copy first. Waiting for the child before reading could hang on a text larger than the pipe
  // holds.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "<child failed>";
}

}  // namespace

TEST(SystemWords, APermissionHintNamesTheFolderItsOwnerAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  const uid_t nobody = 65534;
  // The expected hint names the user, so the uid needs an entry in the password database.
  struct passwd* pw = ::getpwuid(nobody);
  ASSERT_NE(pw, nullptr);
  const std::string name = pw->pw_name;
  Sandbox box;
  // A prefix made with sudo: the game's folders belong to root.
  auto rootOwned = box.dir("Games/star-citizen/drive_c/Program Files");
  makeFolders(toPath(rootOwned));
  // Every folder on the way open to look into, whatever the umask.
  const auto above = toPath(box.dir("x")).parent_path().parent_path();
  // The climb stops before the folder two levels above "x". The has_relative_path test ends it at
  // the file system's root, whose parent is itself and would keep the loop going for ever.
  for (auto p = toPath(rootOwned); p != above && p.has_relative_path(); p = p.parent_path())
    ::chmod(p.c_str(), 0755);
  makeFolders(toPath(box.dir("Mine")));
  ::chmod(box.dir("Mine").c_str(), 0755);
  // Nothing below Program Files is created, so the hint has to name the nearest folder that
  // exists, not the missing parent of the file.
  auto target = rootOwned + "/Roberts Space Industries/StarCitizen/LIVE/user/client/0/controls/mappings/layout_A.xml";
  EXPECT_EQ(asUser(nobody, [&] { return installRefusedHint(target); }),
            ". " + rootOwned + " belongs to root (drwxr-xr-x), so your user " + name +
                " may not write there. Give it to " + name + " with: sudo chown -R " + name + " '" + rootOwned +
                "'. Or save the XML and copy it in.");
  // The player's own folder, made read-only.
  auto readOnly = box.dir("Mine/it's LIVE");
  // The apostrophe tests the quoting in the suggested command: inside single quotes it must appear
  // as '\'' for the shell to read the path as one word.
  makeFolders(toPath(readOnly));
  ::chown(readOnly.c_str(), nobody, nobody);
  ::chmod(readOnly.c_str(), 0555);
  // The path has to come from this text; an answer built on the "/elsewhere" passed beside it
  // would not match.
  auto failed = "could not write " + readOnly + "/USER.cfg: Permission denied";
  EXPECT_EQ(asUser(nobody, [&] { return restoreRefusedHint(failed, "/elsewhere"); }),
            ". " + readOnly + " is read-only (dr-xr-xr-x). Make it writable with: chmod -R u+w '" + box.dir("Mine") +
                "/it'\\''s LIVE'. Then restore again.");
  // Root may write anywhere: nothing to add.
  EXPECT_EQ(restoreRefusedHint(failed, "/elsewhere"), "");
}
#endif
