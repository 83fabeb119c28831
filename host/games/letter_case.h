#pragma once
/// Names compared without regard to letter case the way the system does
/// it (Windows' file-name rules there, Unicode simple case folding
/// elsewhere), and finding a folder's child whatever the letter case it
/// has on disk.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whether two names are the same name ignoring letter case.
bool sameName(std::string_view a, std::string_view b);
/// Equal for exactly the names sameName holds equal: for sets and maps.
std::string nameKey(std::string_view name);

enum class ChildKind { Any, File, Folder };

/// The names of the children of `dir` equal to `name` ignoring letter
/// case, in byte order; nothing when the folder cannot be read.
std::optional<std::vector<std::string>> childrenNamed(const std::string& dir, std::string_view name,
                                                      ChildKind kind = ChildKind::Any);

/// The full path of the child of `dir` called `name` in any letter case:
/// the exact spelling when it exists, else the last match in byte order;
/// nothing when there is none.
std::optional<std::string> findChild(const std::string& dir, std::string_view name,
                                     ChildKind kind = ChildKind::Any);

/// `rel` (elements separated by "/") below `base`, each element spelled as
/// it exists on disk, and as given from the first element that does not
/// exist. So a write lands in the folder that is there, whatever its case.
std::string pathBelow(const std::string& base, std::string_view rel);
