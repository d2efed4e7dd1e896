#pragma once

#include <memory>
#include <string>

#include "engine/content.h"

namespace kablumers {

/// The baked assets: beside the running program in a build tree, or in its installed data folder.
std::string findAssetsFolder();

/// Puts the whole game together. Throws std::runtime_error when assets are missing or damaged.
std::unique_ptr<Content> assembleContent(const std::string& assetsFolder);

}  // namespace kablumers
