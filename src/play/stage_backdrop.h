#pragma once

#include "foundation/game.h"

namespace kablumers {

/// Puts the background of the graphics mode and the grid switch behind a stage.
void setStageBackdrop(Game& game);

}  // namespace kablumers
