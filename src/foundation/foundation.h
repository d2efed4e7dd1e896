#pragma once

#include "engine/content.h"

namespace kablumers {

/// Adds the start-up rooms and objects, and the overlays.
void addFoundation(Content& content);

}  // namespace kablumers
