/*
 * Moves a view after a point, each axis by itself, and scales canvas points from the port to the
 * region.
 */
#include "engine/view.h"

namespace kablumers {
namespace {

int followAlongAxis(int start, int extent, int point, int border, int speed, int roomExtent) {
  // From start 0 with extent 320 and border 100, a point at 300 gives 80, which leaves it 100
  // short of the right edge.
  int wanted = std::min(std::max(start, point + border - extent), point - border);
  // Applied after the border, so the room's limits win; in a room smaller than the view this gives
  // 0.
  wanted = std::max(0, std::min(wanted, roomExtent - extent));
  return start + std::clamp(wanted - start, -speed, speed);
}

}  // namespace

void View::follow(Point point, Size room) {
  moveTo({followAlongAxis(region.left, region.width, point.x, border.x, speed.x, room.width),
          followAlongAxis(region.top, region.height, point.y, border.y, speed.y, room.height)});
}

Point View::toRoom(Point canvasPoint) const {
  const Point inPort = canvasPoint - port.corner();
  return region.corner() + Point{floorDiv(inPort.x * region.width, port.width),
                                 floorDiv(inPort.y * region.height, port.height)};
}

}  // namespace kablumers
