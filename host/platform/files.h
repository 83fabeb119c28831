#pragma once
/// File helpers shared by every unit that touches the disk.
/// Paths travel as UTF-8 text and become std::filesystem::path only here,
/// so a user folder such as C:\Users\Jörg works on every platform, and a
/// long path takes the form the system's file calls accept.
///
/// Every write that replaces user data goes through writeFileReplacing;
/// every new file that must not replace anything through writeFileOnce.
/// Their errors read "could not write <path>: <reason>", the reason in the
/// system's own words.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace fs = std::filesystem;

/// UTF-8 text to a path (correct on Windows, where paths are UTF-16; a
/// long absolute path comes in the \\?\ form).
fs::path toPath(std::string_view utf8);
/// A path back to UTF-8 text, with the platform's own separators and
/// without the \\?\ prefix.
std::string fromPath(const fs::path& p);

/// The whole file, or "could not read <path>: <reason>". Only regular files
/// are read (links followed): a FIFO, a device or a folder fails at once,
/// without waiting. Files longer than `limit` bytes fail before they are
/// read (kind TooLarge).
Result<std::string> readFile(const fs::path& p, std::uintmax_t limit = UINTMAX_MAX);

/// "could not write <path>: <reason>"
Error writeError(const fs::path& p, const std::string& reason);

/// Replaces (or creates) `target` with `data` so that a failure at any
/// point leaves the old file whole: the bytes go to a temporary file beside
/// it, flushed, which then takes the target's place in one step. Links are
/// kept: a symbolic link is written through to the file it names (so a
/// linked attributes.xml or USER folder stays linked; links the player
/// made are followed on purpose), and a file with other hard links is
/// written in place once the complete temporary copy exists.
Result<void> writeFileReplacing(const fs::path& target, std::string_view data);

/// Makes a new file under a name that must not be taken: `fill` writes the
/// complete content to a temporary path beside it, which is then moved to
/// the name only if the name is still free. Answers false, leaving nothing
/// behind, when the name was taken. A half-written file never carries the
/// name.
Result<bool> writeFileOnce(const fs::path& target, const std::function<Result<void>(const fs::path& temp)>& fill);
Result<bool> writeFileOnce(const fs::path& target, std::string_view data);

/// Several files replaced as one change: all of them, or none.
///
/// `stage` writes the new content of one target to a temporary file beside
/// it, makes the folders it lacks (a folder that cannot be made fails with
/// the system's reason) and keeps a copy of the file it will replace;
/// nothing the player sees changes yet. `commit` then moves the staged
/// files into their places one by one, links kept as writeFileReplacing
/// keeps them. If any step fails, every target already replaced gets its old
/// content back, files and folders that were new go again, and the error is
/// the failing step's "could not write <path>: <reason>". Only when putting
/// back fails too does the error have the kind PartlyWritten, its text
/// going on with what could not be put back. A batch is used once: commit
/// leaves nothing of its own behind, and nor does a batch dropped without
/// a commit.
class FileBatch {
 public:
  FileBatch() = default;
  FileBatch(const FileBatch&) = delete;
  FileBatch& operator=(const FileBatch&) = delete;
  ~FileBatch();

  Result<void> stage(const fs::path& target, std::string_view data);
  Result<void> commit();

 private:
  struct Staged {
    fs::path Target;  // as the caller named it, for messages
    fs::path Real;    // the file the links lead to
    fs::path Temp;    // the new content
    fs::path Keep;    // a copy of the old content; empty when there was none
    bool InPlace = false;   // hard-linked: written over, not renamed
    bool Replaced = false;  // the target holds (or may hold) new content
  };
  Result<void> makeFoldersFor(const Staged& s);
  std::vector<std::string> putBack();
  // Removes what staging left beside the targets; after a batch that did
  // not happen, the folders it made as well.
  void clear();

  std::vector<Staged> staged_;
  std::vector<fs::path> newFolders_;  // made by stage, outermost first
  bool committed_ = false;
};

/// Creates a folder and its missing parents; errors are ignored.
void makeFolders(const fs::path& p);
