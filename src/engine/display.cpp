#include "engine/display.h"

namespace kablumers {

Size Display::shownSize() const { return sideways ? Size{canvas.height, canvas.width} : canvas; }

Box Display::toShown(const Box& canvasBox) const {
  if (!sideways) return canvasBox;
  return {canvas.height - canvasBox.bottom(), canvasBox.left, canvasBox.height, canvasBox.width};
}

Point Display::toCanvas(Point shownPoint) const {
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
