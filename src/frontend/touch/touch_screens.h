#pragma once

#include "engine/content.h"

namespace kablumers {

/// Adds the title, the three stage lists, the graphics screen and the options.
void addTouchScreens(Content& content);

}  // namespace kablumers
