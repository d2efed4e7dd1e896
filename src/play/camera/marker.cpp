/*
 * Moves the objects that the play view can follow. The marker keeps to its owner unless that is
 * scanning, and the drag target copies the marker until a touch takes over. Each step the drag
 * target also chooses which of the two the view follows.
 */
#include "play/camera/marker.h"

#include "foundation/depths.h"
#include "foundation/looks.h"

namespace kablumers {
namespace {

using enum Graphics;

constexpr Looks kLooks{"sIndicator",
                       {{cga, "sIndicatorCGA"},
                        {cgab, "sIndicatorCGAB"},
                        {bit1, "sIndicator1Bit"},
                        {bit16, "sIndicator16"},
                        {grass, "sIndicator16"},
                        {bit8, "sIndicator8"},
                        {shadow, "sIndicatorShadow"},
                        {neon, "sIndicatorNeon"},
                        {dungeon, "sIndicatorNeon"},
                        {nsx, "sIndicatorMSX"}}};

/// Where the pointer is held down, if that is strictly inside the room.
std::optional<Point> touchInRoom(const Game& game) {
  if (!game.devices.mouseHeld()) return {};
  const Point at = game.pointer();
  const Size room = game.room().size;
  if (at.x > 0 && at.x < room.width && at.y > 0 && at.y < room.height) return at;
  return {};
}

// Without a marker the follower stays where it is.
void moveToMarker(const Game& game, Instance& follower) {
  if (const Instance* marker = game.first(Kind::oIndicator)) follower.moveTo(marker->position());
}

}  // namespace

void Marker::create() {
  setPicture(kLooks[global().gamegraphics]);
  setDepth(depth::marker);
  animationSpeed = 0.67;
  visible = !game().exists(Kind::oCinemaObject);
  // A later marker finds the first one's follower and makes no second.
  if (!game().exists(Kind::oFakeIndicator)) game().create(Kind::oFakeIndicator, position());
}

void Marker::step() {
  // Panning comes first, so that a touch in the same step overrides it.
  if (owner && owner->scanning()) pan(owner->input());
  if (const auto touch = touchInRoom(game())) {
    visible = false;
    moveTo(*touch);
  }
}

void Marker::pan(const InputFlags& input) {
  constexpr int kSpeed = 16;
  constexpr Point kMargin{144, 104};
  const Point way{input.right.check - input.left.check, input.down.check - input.up.check};
  const Point to = position() + way * kSpeed;
  const Size room = game().room().size;
  // The upper limit is applied last and wins in a small room: 640 wide allows 144 to 496, but 200
  // wide gives 56.
  moveTo({std::min(std::max(to.x, kMargin.x), room.width - kMargin.x),
          std::min(std::max(to.y, kMargin.y), room.height - kMargin.y)});
  visible = false;
}

void Marker::endStep() {
  // Leaves before the lines below use an owner that is gone.
  if (!owner || game().exists(Kind::oWinObject)) return destroy();
  // Takes back a touch's move from step, unless the owner is scanning.
  if (!owner->scanning()) moveTo(owner->position());
  // Counts only while visible: 60 steps bring it to 0, and the next hides it.
  if (visible && --timer_ < 0) visible = false;
}

void DragTarget::create() { moveToMarker(game(), *this); }

void DragTarget::step() {
  if (game().exists(Kind::oWinObject)) return;
  if (const auto touch = touchInRoom(game())) {
    moveTo(*touch);
    game().playView().target = Kind::oFakeIndicator;
  } else {
    moveToMarker(game(), *this);
    game().playView().target = Kind::oIndicator;
  }
}

void CinemaCamera::step() {
  if (devices().keyPressed('8')) following_ = !following_;
  if (following_) moveToMarker(game(), *this);
}

}  // namespace kablumers
