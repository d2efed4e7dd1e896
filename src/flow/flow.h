#pragma once

#include "engine/content.h"

namespace kablumers {

/// Adds the stage rooms and all that leads into and out of them, the endings included.
void addFlow(Content& content);

}  // namespace kablumers
