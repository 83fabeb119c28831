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

/// Creates a folder and its missing parents; errors are ignored.
void makeFolders(const fs::path& p);
