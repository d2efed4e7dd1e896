#pragma once

#include "engine/object_registry.h"

namespace kablumers {

/// Adds the buttons that hold beams off and the switch that puts them out.
void addBeamControls(ObjectRegistry& objects);

}  // namespace kablumers
