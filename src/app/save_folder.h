#pragma once

#include <string>

namespace kablumers {

/// The game's folder in the user's data folder: $XDG_DATA_HOME, or else ~/.local/share.
std::string findSaveFolder();

}  // namespace kablumers
