#pragma once

#include "engine/content.h"

namespace kablumers {

/// Adds everything that runs inside a stage.
void addPlay(Content& content);

}  // namespace kablumers
