#pragma once

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <optional>

#include "engine/geometry.h"

namespace kablumers {

/// The box of a creature, active or waiting, from its position.
inline constexpr Box kCreatureBox{-6, -6, 12, 14};

/// The start gate opens in this acting step, unless a direction goes down before.
inline constexpr int kStartGateSteps = 10;

/// What of an active creature moves. The defaults are those of a new creature.
struct Body {
  Point position;
  int hvel = 0;            ///< Pixels a step, negative to the left.
  double vvel = 1;         ///< Never negative: upward while `jumping`, downward otherwise.
  bool jumping = false;    ///< True while a jump rises.
  bool yescanjump = true;  ///< Stood after its last vertical move: allows a jump just off a ledge.
  int uncap = 0;           ///< The start gate: acting steps so far, up to kStartGateSteps.

  constexpr Box box() const { return kCreatureBox + position; }
  /// Until the gate is open, held directions do nothing and KABLUME is refused.
  constexpr bool gateOpen() const { return uncap >= kStartGateSteps; }
  constexpr bool operator==(const Body&) const = default;
};

/// The buttons that steer a body in one step.
struct Steering {
  bool left = false;              ///< Held.
  bool right = false;             ///< Held.
  bool directionPressed = false;  ///< Left or right went down in this step.
  bool jump = false;              ///< Held.
  bool jumpPressed = false;       ///< Went down in this step.
  /// Whether it catches the lips of ledges; without a value its falling speed decides.
  std::optional<bool> catchesLips;
};

/// What happened in a move that the body does not show.
struct MoveResult {
  bool jumped = false;
};

/// The two families of ground. Each test says whether a member overlaps a box.
template <class T>
concept Ground = requires(const T& ground, const Box& box) {
  { ground.solid(box) } -> std::convertible_to<bool>;        // oSolid: walls and ceilings
  { ground.solidParent(box) } -> std::convertible_to<bool>;  // oSolidParent: floors
};

/// The top-left corner of the 8 px cell on which the body's block or blast would land.
Point actionCell(const Body& body);

namespace movement {

inline constexpr int kTopSpeed = 4;
inline constexpr int kFriction = 2;
inline constexpr double kJumpSpeed = 8;
inline constexpr double kRiseFactor = 0.845;
inline constexpr double kSlowestRise = 1.6;
inline constexpr double kSpeedAfterJump = 2;
inline constexpr double kRestingSpeed = 1.5;
inline constexpr double kFallFactor = 1.25;
inline constexpr double kFastestFall = 10;
inline constexpr int kWalkableStep = 2;
/// A fall faster than kLipCatchingSpeed catches the lip of a ledge this far above the feet.
inline constexpr int kCatchableLip = 4;
inline constexpr double kLipCatchingSpeed = 6;

/// Counts the start gate and turns the held directions into `hvel`.
void accelerate(Body& body, const Steering& steering);

template <Ground G>
bool onFloor(const Body& body, const G& ground) {
  return ground.solidParent(body.box() + kDown);
}

template <Ground G>
void rise(Body& body, bool jumpHeld, const G& ground) {
  int pixels = static_cast<int>(body.vvel);
  while (pixels-- > 0 && !ground.solidParent(body.box() + kUp)) --body.position.y;
  body.vvel *= kRiseFactor;
  if (body.vvel <= kSlowestRise || !jumpHeld) {
    body.vvel = kSpeedAfterJump;
    body.jumping = false;
  }
  if (ground.solid(body.box() + kUp)) body.vvel = kRestingSpeed;
}

template <Ground G>
void fall(Body& body, const G& ground) {
  body.vvel = std::min(body.vvel * kFallFactor, kFastestFall);
  int pixels = repeatCount(body.vvel);
  while (pixels-- > 0 && !onFloor(body, ground)) ++body.position.y;
}

/// Moves one pixel across, climbing a low step if there is one.
template <Ground G>
void advance(Body& body, int direction, bool catchesLips, const G& ground) {
  const int climb = catchesLips ? kCatchableLip : kWalkableStep;
  const int highest = body.jumping ? 0 : climb;
  for (int height = 0; height <= highest; ++height) {
    const Point move{direction, -height};
    if (ground.solid(body.box() + move)) continue;
    body.position = body.position + move;
    if (body.vvel >= height) body.vvel -= height;
    return;
  }
}

}  // namespace movement

/// Moves a body through one acting step: jump, rise or fall, then walk.
template <Ground G>
MoveResult moveBody(Body& body, const Steering& steering, const G& ground) {
  using namespace movement;
  const bool jumped = steering.jumpPressed && (body.yescanjump || onFloor(body, ground));
  if (jumped) {
    body.jumping = true;
    body.vvel = kJumpSpeed;
  }
  if (body.jumping) rise(body, steering.jump, ground);
  if (!body.jumping && !onFloor(body, ground)) fall(body, ground);
  body.yescanjump = onFloor(body, ground);

  accelerate(body, steering);
  for (int pixels = std::abs(body.hvel); pixels > 0; --pixels) {
    const bool catchesLips = steering.catchesLips.value_or(body.vvel > kLipCatchingSpeed);
    advance(body, body.hvel > 0 ? 1 : -1, catchesLips, ground);
  }
  if (!body.jumping && ground.solid(body.box() + kDown)) body.vvel = kRestingSpeed;
  return {jumped};
}

}  // namespace kablumers
