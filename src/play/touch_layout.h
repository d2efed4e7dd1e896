#pragma once

#include "foundation/game.h"

namespace kablumers {

/// Where the console shows the play view.
inline constexpr Box kConsoleScreen{40, 43, 640, 480};

/// Sets up a stage's canvas, touch keys and views for the orientation.
void setUpStageLayout(Game& game);

/// The same for the change room and the endings, which have a layout in portrait only.
void setUpSceneLayout(Game& game);

/// The canvas and views of a landscape stage, without its keys: the play view is shown upright and
/// magnified between the places of the keys.
void showPlayViewSideways(Game& game);

/// Draws the console with its buttons, in portrait only.
void drawConsole(const Game& game, Canvas& canvas);

/// Draws the console, or in landscape the picture of the touch keys.
void drawStageOverlay(const Game& game, Canvas& canvas);

}  // namespace kablumers
