#pragma once

#include <string>

#include "platform/video/bitmap.h"

namespace kablumers {

/// Saves a frame for the player. A failure is reported on stderr and does not stop the game.
void saveScreenshot(const Bitmap& frame, const std::string& path);

}  // namespace kablumers
