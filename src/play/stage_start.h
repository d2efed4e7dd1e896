#pragma once

#include "foundation/game.h"
#include "play/creatures/creature_colour.h"

namespace kablumers {

/// The code of every stage room, which runs once its pieces are placed: it sets the begin counts,
/// then creates the stage controller and the pause.
void beginStage(Game& game, const ByColour<int>& counts, Point at = {});

void setBeginCounts(Globals& global, const ByColour<int>& counts);
ByColour<int> beginCounts(const Globals& global);

/// Leaves for the stage list of the game mode, if it has one.
void goToStageList(Game& game);

}  // namespace kablumers
