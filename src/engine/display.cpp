/*
 * Maps between the canvas, the canvas as shown and the views' ports; while not sideways, each
 * mapping returns its input.
 */
#include "engine/display.h"

namespace kablumers {

Size Display::shownSize() const { return sideways ? Size{canvas.height, canvas.width} : canvas; }

Box Display::toShown(const Box& canvasBox) const {
  return sideways ? canvasBox.turnedIn(canvas.height) : canvasBox;
}

Box Display::shownPort(const Box& port) const {
  if (!sideways) return port;
  const Box room = toShown(sideways->room);
  const Box& stage = sideways->stage;
  // Multiplying before dividing keeps the fraction: an offset of 10, with a room 300 wide for a
  // stage 200 wide, gives 15 and not 10.
  return {room.left + (port.left - stage.left) * room.width / stage.width,
          room.top + (port.top - stage.top) * room.height / stage.height,
          port.width * room.width / stage.width, port.height * room.height / stage.height};
}

Point Display::toCanvas(Point shownPoint) const {
  // Undoes the quarter turn: on a canvas 100 high, shown (99, 5) is canvas (5, 0).
  return sideways ? Point{shownPoint.y, canvas.height - 1 - shownPoint.x} : shownPoint;
}

Point Display::toPorts(Point canvasPoint) const {
  if (!sideways) return canvasPoint;
  const Box room = toShown(sideways->room);
  const Box& stage = sideways->stage;
  const Point inRoom = toShown(Box::at(canvasPoint, {1, 1})).corner() - room.corner();
  return stage.corner() + Point{floorDiv(inRoom.x * stage.width, room.width),
                                floorDiv(inRoom.y * stage.height, room.height)};
}

}  // namespace kablumers
