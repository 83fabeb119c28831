#pragma once
/// Texts that name the system's own programs, places and permissions. On
/// Windows they are the texts players there know (the administrator, File
/// Explorer, D:\ paths); elsewhere their counterparts (the folder's owner and
/// mode, the file manager, paths in the home folder). The page asks
/// "/api/system" which of the two to use for its own texts.
#include <string>

#include "router.h"

/// Whether the texts are the Windows ones.
bool windowsWords();

/// What follows "Could not save it there: <reason>" when a layout cannot be
/// written to `target`: the next sentences, from ". " on.
std::string installRefusedHint(const std::string& target);

/// What follows a restore's "could not write <path>: <reason>" (the path is
/// read from that text; the install folder stands in when it cannot be),
/// from ". " on; empty text when there is nothing to add.
std::string restoreRefusedHint(const std::string& error, const std::string& installPath);

/// The refusal of a shared folder that does not exist.
std::string missingFolderText();

/// The refusal of a folder with no StarCitizen folder in or near it.
std::string noGameFolderText();

/// Registers GET "/api/system": {"system": "windows" or "linux"}.
void registerSystem(Router& router, const Guard& guard);
