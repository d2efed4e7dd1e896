#pragma once

#include "engine/object_registry.h"

namespace kablumers {

inline constexpr int kEndTestPlayKey = 'P';

/// Adds the pieces that stand in for the live ones during a test play.
void addTestPieces(ObjectRegistry& objects);

}  // namespace kablumers
