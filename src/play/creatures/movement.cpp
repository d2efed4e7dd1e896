#include "play/creatures/movement.h"

namespace kablumers {
namespace {

constexpr int kCellSize = 8;
/// The action cell is the one that holds the point this far above and left of the position.
constexpr int kAimOffset = 5;
/// Below this speed a jump is about to turn, and aims one pixel lower.
constexpr double kSlowRise = 2;

}  // namespace

Point actionCell(const Body& body) {
  const bool risingSlowly = body.jumping && body.vvel < kSlowRise;
  const Point aim = body.position - Point{kAimOffset, risingSlowly ? kAimOffset - 1 : kAimOffset};
  return Point{floorDiv(aim.x, kCellSize), floorDiv(aim.y, kCellSize)} * kCellSize;
}

void movement::accelerate(Body& body, const Steering& steering) {
  body.uncap =
      steering.directionPressed ? kStartGateSteps : std::min(body.uncap + 1, kStartGateSteps);
  if (steering.left == steering.right) {
    body.hvel -= std::clamp(body.hvel, -kFriction, kFriction);
  } else if (body.gateOpen()) {
    body.hvel = std::clamp(body.hvel + (steering.right ? 1 : -1), -kTopSpeed, kTopSpeed);
  }
}

}  // namespace kablumers
