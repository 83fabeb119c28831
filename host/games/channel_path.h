#pragma once
/// Paths below a game channel folder. Under Wine on Linux the game's folders
/// are spelled USER/Client/0 on one machine and user/client/0 on another, so
/// every read, listing and write there goes through channelPath.
#include <string>
#include <string_view>

/// `rel` (elements separated by "/") below `base`, each element spelled as
/// it exists on disk in any letter case (the exact spelling first, else the
/// last match in byte order), and as given from the first element that does
/// not exist yet: a write lands in the folder that is there, and a new
/// folder gets the spelling asked for.
std::string pathInAnyCase(const std::string& base, std::string_view rel);

/// `rel` ("user/client/0/controls/mappings") below the channel folder: on
/// Linux through pathInAnyCase, so the game's own spelling is used only
/// where nothing exists yet. On Windows, whose file system ignores letter
/// case, the two are simply joined.
std::string channelPath(const std::string& channelDir, std::string_view rel);
