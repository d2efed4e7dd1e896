#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/words.h"
#include "play/creatures/creature_colour.h"

namespace kablumers {

enum class Facing { left, right };
enum class Pose { still, walk, jump, idle };

/// A creature's picture, or nothing in a mode that has none for its colour.
std::optional<std::string> creaturePicture(CreatureColour colour, Pose pose, Facing facing,
                                           Graphics mode);

/// What a creature shows until a mode gives it a picture.
std::string_view defaultCreaturePicture(CreatureColour colour);

std::string_view deathBurstPicture(CreatureColour colour, Graphics mode);

}  // namespace kablumers
