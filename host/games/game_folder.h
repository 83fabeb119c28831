#pragma once
/// The game's folder from a folder the player names: the StarCitizen folder
/// itself, one near it (starCitizenRoot), or one a few levels below it, so
/// that a Wine prefix, its drive_c, Program Files or a drive's root serve as
/// well as the folder that holds StarCitizen.
#include <string>
#include <string_view>

/// The StarCitizen folder for the player's folder; empty text when neither
/// starCitizenRoot nor the search below finds one.
std::string gameRootFrom(std::string_view folder);

/// The search below `folder` alone: the usual places first (Roberts Space
/// Industries under Program Files, under a prefix's drive_c), then breadth
/// first through at most `depth` levels and `folderLimit` folders. A
/// StarCitizen folder with an installed channel wins over one without.
std::string starCitizenBelow(const std::string& folder, int depth = 4, int folderLimit = 4000);
