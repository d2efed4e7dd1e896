#pragma once

#include "engine/room.h"
#include "flow/stages/stage.h"

namespace kablumers {

/// The room in which a stage is played.
RoomSetup stageRoom(Stage stage);

}  // namespace kablumers
