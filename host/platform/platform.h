#pragma once
/// The narrow line between Korvane and the operating system. The API is the
/// same everywhere; platform_win.cpp and platform_posix.cpp implement it and
/// CMake picks one. Texts are UTF-8 on every side of this header.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "result.h"

namespace platform {

/// An environment variable, or nothing when it is not set.
std::optional<std::string> env(std::string_view name);

/// Sets or clears an environment variable (tests point the host at a
/// temporary tree this way).
void setEnv(std::string_view name, std::string_view value);
void unsetEnv(std::string_view name);

/// A modal error box with one OK button; returns when it is closed.
void messageBox(const std::string& title, const std::string& text);

/// `n` bytes from the operating system's cryptographic random source.
Result<std::string> randomBytes(std::size_t n);

/// The computer's DNS host name, or empty text.
std::string hostName();

/// The user's Documents folder as the system knows it, or empty text when
/// the system cannot tell (the caller then falls back on USERPROFILE).
std::string knownDocumentsFolder();

/// Points the Documents known folder somewhere else (tests only, so that a
/// sandbox holds the backups and forms; nothing on POSIX, where USERPROFILE
/// already decides).
void redirectDocumentsForTests(const std::string& folder);

/// Local application data when LOCALAPPDATA is not set.
std::string localAppDataFallback();

/// The app window's private browser profile folder; `appData` is Korvane's
/// own app-data folder, which the POSIX side follows.
std::string windowProfileFolder(const std::string& appData);

/// The system whose words the texts use: "windows" or "linux". Programs,
/// places and permissions are named the way that system's players know them.
std::string_view systemName();

/// Why this user may not write at `path`, in one or two sentences that name
/// the nearest part of the path that exists, its owner and mode, and how to
/// give it to the user (POSIX). Empty text when the system lets the user
/// write there (the failure then lies elsewhere), and always on Windows,
/// whose texts send the player to the administrator instead.
std::string writeRefusal(const std::string& path);

/// The primary screen's work area (the screen without its task bars) in the
/// units of a browser's --window-size, or nothing when the system does not
/// say (on POSIX the page fits its window itself).
std::optional<std::pair<int, int>> screenWorkArea();

/// A folder as the player typed it, with a leading "~" made the home folder
/// (POSIX, from HOME); unchanged on Windows, where "~" means nothing.
std::string expandHome(std::string_view path);

/// Whether a start whose window never showed is told on screen (POSIX:
/// a missing browser is common there); Windows ends quietly by the idle rule.
bool tellsMissingWindow();

/// Browser programs that can show an app window, best first; only
/// candidates whose location is known are listed.
std::vector<std::string> browserCandidates();

/// A started child process that can be waited on.
class Process {
 public:
  virtual ~Process() = default;
  virtual void wait() = 0;
};

/// Starts `program` with `args` (each one argument). Nothing on failure.
std::unique_ptr<Process> startProcess(const std::string& program,
                                      const std::vector<std::string>& args);

/// Hands a URL to the default browser, hidden, without waiting.
void openInDefaultBrowser(const std::string& url);

/// Opens a folder, a file or an https address the way a double click
/// would, on a thread of its own; returns at once.
void shellOpen(const std::string& target);

/// Whether two names are equal when letter case is ignored, by the
/// system's own rules: on Windows its file-name table (CompareStringOrdinal
/// ignoring case), elsewhere Unicode simple case folding.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);
/// A key that is equal for exactly the names sameNameIgnoringCase holds
/// equal (for sets and maps of names).
std::string nameCaseKey(std::string_view name);

/// The form of a path that the system's file calls accept at any length:
/// on Windows the \\?\ form of a long absolute path, elsewhere the path.
std::filesystem::path longPathForm(const std::filesystem::path& p);
/// A path as the user reads it (without the \\?\ prefix).
std::filesystem::path plainPathForm(const std::filesystem::path& p);

/// The content of the regular file `p` (links followed). Anything else (a
/// FIFO, a device, a folder) is refused without waiting: a FIFO would block
/// the read for ever and a device may never end. A file longer than `limit`
/// bytes fails (kind TooLarge) before it is read. Errors carry the reason
/// alone, as below.
Result<std::string> readRegularFile(const std::filesystem::path& p, std::uintmax_t limit);

// File writes. Errors carry the reason in the system's own words ("No space
// left on device", "Access is denied.") and nothing else; the caller adds
// the path.

/// Creates a file that must not exist yet with `data`, mode 0644, on the
/// disk (flushed) before it returns; with `flush` false, flushFiles puts it
/// there later, together with others.
Result<void> writeNewFile(const std::filesystem::path& p, std::string_view data, bool flush = true);
/// Puts files written without a flush on the disk. Many files cost about
/// what one does: on Linux one syncfs per file system they lie on,
/// elsewhere each file flushed in turn.
Result<void> flushFiles(const std::vector<std::filesystem::path>& files);
/// Writes `data` over the content of an existing file in place, so that
/// every hard link to it sees the new bytes.
Result<void> overwriteFile(const std::filesystem::path& p, std::string_view data);
/// Puts the complete file `from` in the place of `to` in one step; a folder
/// named `to` is never replaced. On Windows ReplaceFileW keeps the target's
/// attributes, and while another program holds the target open the move is
/// retried for a short while before it fails as "in use by another
/// program". Nothing new is left beside `to` when it fails; `from` stays
/// for the caller to remove.
Result<void> moveReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
/// How many names (hard links) the regular file `p` has; 0 when `p` is no
/// regular file or cannot be read. (The standard library reads 1 for every
/// file on Windows.)
unsigned fileLinkCount(const std::filesystem::path& p);
/// Moves the complete file `from` to the name `to` only if nothing has that
/// name yet; false (not an error, `from` left as it was) when it has.
Result<bool> moveNew(const std::filesystem::path& from, const std::filesystem::path& to);

unsigned processId();

/// Socket options for the listener, so that a second instance cannot bind
/// the same port. Returns false when an option could not be set.
bool prepareListener(std::intptr_t sock);

/// Fixed drive roots to look for games on ("C:\\", "D:\\", ... on Windows;
/// none elsewhere, where the game's drives are those of Wine prefixes).
std::vector<std::string> drives();

/// Whether the game, a Windows program, runs here inside Wine prefixes
/// (false on Windows itself).
bool gameRunsInWinePrefixes();

/// Whether a process with this executable name runs (letter case ignored).
bool processRunning(std::string_view exeName);

/// The calendar fields of `t` in the computer's local time zone.
std::tm localTime(std::time_t t);

/// What an HTTPS server answered to a GET: the status of the last answer
/// (after redirects) and at most the asked-for number of body bytes. The
/// body of an answer other than 200 is not read. The validators of the
/// answer ("ETag", "Last-Modified"; empty when not sent) let a later GET ask
/// only for a changed file (304 when unchanged).
struct HttpsAnswer {
  int Status = 0;
  std::string Body;
  std::string ETag;
  std::string LastModified;
};

/// One HTTPS GET of `url` with `headers` added (and no other header of the
/// client's own), under one overall time limit that covers connecting,
/// redirects, the answer's headers and its body. Certificates are always
/// checked against the system's trusted roots; on POSIX a file named by
/// SSL_CERT_FILE adds roots of its own. Redirects are followed to https
/// addresses only. A body longer than `limit` is cut there without an
/// error. Transport failures carry the client's own wording. Connections
/// and TLS sessions are kept and reused by later calls where the system
/// allows it.
Result<HttpsAnswer> httpsGet(const std::string& url,
                             const std::vector<std::pair<std::string, std::string>>& headers,
                             std::size_t limit, std::chrono::milliseconds timeLimit);

}  // namespace platform
