#pragma once

#include "engine/content.h"

namespace kablumers {

/// Adds the screens that are steered with keys or a gamepad, and their rooms. No road from launch
/// leads to them; the driver's `room` command does.
void addKeyboardScreens(Content& content);

}  // namespace kablumers
