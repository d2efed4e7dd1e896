#pragma once

#include "engine/object_registry.h"

namespace kablumers {

/// Adds the template kit: a small general platformer that uses none of the game's rules.
void addKit(ObjectRegistry& objects);

}  // namespace kablumers
