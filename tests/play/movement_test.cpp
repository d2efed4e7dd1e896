/*
 * Tests moveBody and actionCell on a bare body, without a yard. A Trial holds the body and a list
 * of boxes and also serves as the ground that moveBody asks about; its run() steps the body and
 * returns the signed distance moved in each step, so that a test can compare a whole course of
 * speeds at once.
 */
#include "play/creatures/movement.h"

#include "yard.h"

namespace kablumers {
namespace {

using Moves = Numbers;

// Its top is at y 8, where the feet of a body at the origin are.
constexpr Box kFloor{-1000, 8, 2000, 16};
constexpr Steering kNothing;
constexpr Steering kHoldLeft{.left = true};
constexpr Steering kHoldRight{.right = true};
constexpr Steering kPressRight{.right = true, .directionPressed = true};
constexpr Steering kPressJump{.jump = true, .jumpPressed = true};
constexpr Steering kHoldJump{.jump = true};

/// A body at the origin among boxes that belong to both families of ground.
struct Trial {
  std::vector<Box> boxes{kFloor};
  // With the gate's steps already counted, the body obeys a held key from its first step. Tests of
  // the gate pass an empty body instead.
  Body body{.vvel = 1.5, .uncap = kStartGateSteps};

  bool solid(const Box& box) const {
    return std::ranges::any_of(boxes, [&](const Box& piece) { return piece.overlaps(box); });
  }
  bool solidParent(const Box& box) const { return solid(box); }

  /// The distance moved along one axis in each of some steps.
  Moves run(int Point::*axis, const Steering& steering, int steps) {
    Moves moves;
    while (steps-- > 0) {
      const int before = body.position.*axis;
      moveBody(body, steering, *this);
      moves.push_back(body.position.*axis - before);
    }
    return moves;
  }
  Moves across(const Steering& steering, int steps) { return run(&Point::x, steering, steps); }
  Moves down(const Steering& steering, int steps) { return run(&Point::y, steering, steps); }
};

TEST(Movement, AHeldJumpRises37PixelsAndFallsInItsTenthStep) {
  Trial trial;
  EXPECT_EQ(trial.down(kPressJump, 1), Moves{-8});
  // The first nine steps rise 36 px. The tenth rises 1 more, to 37, and falls 2 in the same step,
  // so it ends 35 px up.
  EXPECT_EQ(trial.down(kHoldJump, 9), (Moves{-6, -5, -4, -4, -3, -2, -2, -2, -1 + 2}));
  EXPECT_FALSE(trial.body.jumping);
  EXPECT_EQ(trial.body.vvel, 2.5);
}

TEST(Movement, AJumpEndsWhenLetGoOrOneStepAfterACeiling) {
  Trial open;
  open.down(kPressJump, 1);
  EXPECT_EQ(open.down(kNothing, 2), (Moves{-6 + 2, 3}));

  Trial low{{kFloor, {-50, -26, 100, 16}}};
  // The ceiling's underside is at y -10 and the body reaches 6 px above its position, so only 4 of
  // the 8 px are free.
  EXPECT_EQ(low.down(kPressJump, 1), Moves{-4});
  EXPECT_TRUE(low.body.jumping);
  EXPECT_EQ(low.down(kHoldJump, 1), Moves{2});
  EXPECT_EQ(low.body.vvel, 1.5 * 1.25);
}

TEST(Movement, AFallSpeedsUpToTenPixels) {
  Trial trial{{}};
  // The speed grows by a quarter each step from 1.5 and is rounded for the move: 1.875 gives 2,
  // 2.34 gives 2, 2.93 gives 3. The ninth step would reach 11.2 and is held to 10.
  EXPECT_EQ(trial.down(kNothing, 10), (Moves{2, 2, 3, 4, 5, 6, 7, 9, 10, 10}));
}

TEST(Movement, WalkingSpeedsUpReversesAndBrakes) {
  Trial trial;
  EXPECT_EQ(trial.across(kHoldRight, 5), (Moves{1, 2, 3, 4, 4}));
  EXPECT_EQ(trial.across(kHoldLeft, 8), (Moves{3, 2, 1, 0, -1, -2, -3, -4}));
  EXPECT_EQ(trial.across(kNothing, 2), (Moves{-2, 0}));
  trial.across(kHoldRight, 3);
  // Both keys together brake like none: 3 drops by 2 to 1, then to 0.
  EXPECT_EQ(trial.across({.left = true, .right = true}, 2), (Moves{1, 0}));
}

TEST(Movement, TheStartGateOpensOnAPressOrInTheTenthStep) {
  Trial held{.body = {}};
  EXPECT_EQ(held.across(kHoldRight, 11), (Moves{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
  Trial pressed{.body = {}};
  EXPECT_EQ(pressed.across(kPressRight, 1), Moves{1});
}

TEST(Movement, AJumpIsStillAllowedOneStepOffALedge) {
  for (const int stepsLate : {0, 1}) {
    Trial trial{{{-100, 8, 95, 16}}};
    trial.across(kHoldRight, 1);
    trial.across(kNothing, stepsLate);
    EXPECT_EQ(moveBody(trial.body, kPressJump, trial).jumped, stepsLate == 0);
  }
}

TEST(Movement, LowStepsAreWalkedAndHigherLipsOnlyCaughtInAFastFall) {
  for (const int height : {2, 3}) {
    Trial trial{{kFloor, {6, 8 - height, 100, 16}}};
    trial.across(kHoldRight, 4);
    // Four steps of 1, 2, 3 and 4 px make 10. The higher step blocks the way, yet the speed still
    // builds up to 4.
    EXPECT_EQ(trial.body.position, (height == 2 ? Point{10, -2} : Point{0, 0}));
    EXPECT_EQ(trial.body.hvel, 4);
  }
  for (const int lip : {4, 5}) {
    Trial trial{{{6, 18 - lip, 100, 16}}, {.vvel = 10}};
    moveBody(trial.body, kPressRight, trial);
    // The fall would carry the feet from y 8 to 18. A lip of 4 px has its top at 14, so the body
    // is set on it at y 6; one of 5 px is missed.
    EXPECT_EQ(trial.body.position, (lip == 4 ? Point{1, 6} : Point{0, 10}));
  }
}

TEST(Movement, TheActionCellLiesOnTheGrid) {
  EXPECT_EQ(actionCell({.position = {21, 37}}), (Point{16, 32}));
  EXPECT_EQ(actionCell({.position = {12, 12}}), (Point{0, 0}));
  EXPECT_EQ(actionCell({.position = {12, 12}, .vvel = 1.5, .jumping = true}), (Point{0, 8}));
  // The cell is rounded down, not towards zero, so a small positive position can give a negative
  // cell.
  EXPECT_EQ(actionCell({.position = {4, 4}}), (Point{-8, -8}));
}

}  // namespace
}  // namespace kablumers
