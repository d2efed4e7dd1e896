#pragma once

#include <optional>
#include <string_view>

#include "flow/stages/stage_id.h"
#include "foundation/game.h"

namespace kablumers {

/// The stage of the game mode and stage number. Practice is the normal game by another door.
StageId currentStage(const Globals& global);

/// Fits the graphics mode to the current stage and gives the room in which it is played, which
/// after a mode's last stage is its ending. Nothing for a stage that the game does not have.
std::optional<std::string_view> dispatchStage(Game& game);

}  // namespace kablumers
