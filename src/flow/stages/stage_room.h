#pragma once

#include "engine/room.h"
#include "flow/stages/stage.h"

namespace kablumers {

class Game;

/// The room in which a stage is played.
RoomSetup stageRoom(Stage stage);

/// The start-up code of every stage room, which runs once its pieces are placed: sets the begin
/// counts, then creates the stage controller and the pause.
void beginStage(Game& game, const std::array<int, kCreatureColourCount>& counts);

}  // namespace kablumers
