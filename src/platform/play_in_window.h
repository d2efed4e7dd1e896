#pragma once

#include "engine/world.h"
#include "platform/video/window.h"

namespace kablumers {

/// Hands a world to the player: runs it in real time, with a window, sound and the input devices,
/// until the game ends or the window is closed. Throws std::runtime_error without a display.
void playInWindow(World& world, const WindowLabel& label);

}  // namespace kablumers
