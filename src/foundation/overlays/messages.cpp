/*
 * Counts messages down to their removal and draws them with a centred pen.
 */
#include "foundation/overlays/messages.h"

#include "foundation/depths.h"
#include "foundation/text.h"

namespace kablumers {

void TimedMessage::create() { setDepth(depth::notice); }

void TimedMessage::step() {
  // The test is for below zero, so a timer of 36 ends on step 37.
  if (--timer_ < 0) destroy();
}

void StageMessage::draw(Canvas& canvas) {
  canvas.pen = centredPen(global());
  outlinetext(canvas, textColour(global()), 1, game().playView().region.corner() + kPlayAreaCentre,
              message);
}

void MenuMessage::draw(Canvas& canvas) {
  // Saved first, because assigning the centred pen replaces the colour too.
  const Colour current = canvas.pen.colour;
  canvas.pen = centredPen(global());
  canvas.pen.colour = current;
  canvas.text(drawAt, message);
}

}  // namespace kablumers
