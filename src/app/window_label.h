/*
 * Gives the window its title and names its icon.
 */
#pragma once

#include "platform/video/window.h"

namespace kablumers {

inline const WindowLabel kWindowLabel{.title = "Kablumers", .icon = "sWindowIcon"};

}  // namespace kablumers
