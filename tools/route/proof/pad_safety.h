#pragma once

#include "engine/content.h"
#include "flow/stages/stage.h"

namespace kablumers::route {

/// A colour whose pad a hazard comes near in the real game: in the stage as it starts, or with all
/// its breakable blocks blasted out of the bullets' way.
std::optional<CreatureColour> findUnsafePad(const Content& content, const Stage& stage);

}  // namespace kablumers::route
