#pragma once

#include "engine/content.h"

namespace kablumers {

/// Adds all that leads into and out of the stages, the endings included.
void addFlow(Content& content);

}  // namespace kablumers
