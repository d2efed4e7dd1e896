#pragma once

#include "engine/canvas.h"
#include "foundation/globals.h"
#include "play/creatures/creature_colour.h"

namespace kablumers {

struct HudFigures {
  ByColour<int> beginCounts;  ///< A colour that the stage does not give has no slot.
  ByColour<int> counters;
  int level = 0;
};

/// Draws the colour counters and the stage number over the view whose corner is `corner`.
void drawStageHud(Canvas& canvas, const Globals& global, Point corner, const HudFigures& figures);

}  // namespace kablumers
