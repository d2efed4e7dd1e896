#pragma once

#include "engine/content.h"

namespace kablumers {

/// Adds the touch screens and the keyboard screens.
void addFrontend(Content& content);

}  // namespace kablumers
