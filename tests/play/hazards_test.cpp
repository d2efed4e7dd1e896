/*
 * Checks when turrets fire, what stops their bullets, and how crawlers follow surfaces, fall and
 * are pushed. Each case builds a small yard, runs it step by step and compares steps, positions or
 * states with exact values. Two helpers do the watching: shotsOf notes the steps with a shot, and
 * circuitOf notes the changes of a crawler's state until it is back at its start.
 */
#include "play/hazards/crawler.h"
#include "play/hazards/turret.h"
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

using State = Crawler::State;

/// The steps, of the first 100, in which a turret fires.
Numbers shotsOf(Yard& yard, const Turret& turret) {
  Numbers steps;
  for (int step = 1; step <= 100; ++step) {
    yard.run();
    for (Instance* bullet : yard.all(oBullet)) {
      EXPECT_EQ(bullet->position() - turret.position(), (Point{turret.zxvel, turret.zyvel}));
      // Once counted, a bullet is removed, so that each shot is noted once and its distance from
      // the turret is measured only in the step in which it appears.
      bullet->destroy();
      steps.push_back(step);
    }
  }
  return steps;
}

TEST(Turret, ItFiresOneStepAfterItsTimerAndThenAtItsInterval) {
  Yard yard;
  auto& top = yard.create<Turret>(oTurretBlasterTop, {96, 96});
  // The timer starts at 36: the first shot comes in step 37 and the next 36 steps later. A third
  // would fall in step 109, beyond the 100 watched.
  EXPECT_EQ(shotsOf(yard, top), (Numbers{37, 73}));
  top.timer = 0;
  top.interval = 40;
  top.zyvel = 6;
  EXPECT_EQ(shotsOf(yard, top), (Numbers{1, 41, 81}));
  top.destroy();
  EXPECT_EQ(shotsOf(yard, yard.create<Turret>(oTurretBlasterLeft, {96, 96})),
            (Numbers{25, 49, 73, 97}));
}

TEST(Turret, ItChargesForThe13StepsBeforeAShot) {
  Yard yard;
  const Instance& turret = yard.create(oTurretBlasterRight, {96, 96});
  // These ten steps and the fifteen below end at step 25, that of the shot. The frame leaves 0 in
  // step 12 and is back at 0 in step 25, which makes 13 charging steps.
  yard.run(10);
  Numbers frames(15);
  for (int& frame : frames) {
    yard.run();
    frame = static_cast<int>(turret.frame);
  }
  EXPECT_EQ(frames, (Numbers{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 0}));
}

TEST(Bullet, WhatLiesInItsWayStopsItOrMakesItHarmless) {
  struct Case {
    Kind obstacle;
    bool passes;
    bool kills;
  };
  for (const Case& test : {Case{oScreen, true, true},
                           {oBlueBlock4, true, false},
                           {oSteelBlock, true, false},
                           {oBigSteelBlock, false, false},
                           {oBlueBlock, false, false}}) {
    Yard yard;
    // The long interval leaves a single bullet in the 105 steps, so a second shot cannot blur the
    // result.
    yard.create<Turret>(oTurretBlasterRight, {16, Yard::kOnFloor}).interval = 1000;
    yard.create(test.obstacle, {64, Yard::kOnFloor});
    yard.waiting(red, {120, Yard::kStanding});
    yard.run(25 + 30);
    EXPECT_EQ(yard.exists(oBullet), test.passes);
    EXPECT_EQ(yard.exists(oRedDummy), !test.kills);
    yard.run(50);
    EXPECT_FALSE(yard.exists(oBullet)) << "it has left the room";
  }
}

/// The states that a crawler goes through until it is back where it began.
std::vector<State> circuitOf(Yard& yard, const Crawler& crawler) {
  const Point start = crawler.position();
  std::vector<State> states{crawler.godir};
  const int steps = yard.stepsUntil([&] {
    if (crawler.godir != states.back()) states.push_back(crawler.godir);
    // The crawler begins at the start position, so that alone would end the walk at once; a change
    // of state must have come first. One kLeft beside the start also counts as back.
    return states.size() > 1 &&
           (crawler.position() == start || crawler.position() == start + kLeft);
  });
  EXPECT_GT(steps, 0);
  return states;
}

TEST(Crawler, ItCirclesABlockEitherWayRoundEvenAtTheEdgeOfTheRoom) {
  using enum Crawler::State;
  for (const bool left : {false, true}) {
    Yard yard;
    // The block touches x 0, so the crawler has to pass its left side beyond the edge of the room.
    yard.create(oBlueBlock16, {0, 64});
    auto& crawler = yard.create<Crawler>(oFizzlet, {8, 48});
    if (left) crawler.headLeft();
    EXPECT_EQ(circuitOf(yard, crawler),
              (left ? std::vector{leftabove, downtoleft, rightbelow, uptoright, leftabove}
                    : std::vector{rightabove, downtoright, leftbelow, uptoleft, rightabove}));
  }
}

TEST(Crawler, ItCirclesTheInsideOfAHollow) {
  using enum Crawler::State;
  for (const bool left : {false, true}) {
    Yard yard;
    // The walls enclose a square of 64 px from (64, 64). At an inner corner the crawler turns up
    // the next wall, where on the outside of a block it would turn down.
    for (const Box wall :
         {Box{56, 56, 80, 8}, {56, 128, 80, 8}, {56, 64, 8, 64}, {128, 64, 8, 64}}) {
      yard.fill(oSteelBlock, wall);
    }
    auto& crawler = yard.create<Crawler>(oFizzlet, {88, 112});
    if (left) crawler.headLeft();
    EXPECT_EQ(circuitOf(yard, crawler),
              (left ? std::vector{leftabove, uptoright, rightbelow, downtoleft, leftabove}
                    : std::vector{rightabove, uptoleft, leftbelow, downtoright, rightabove}));
  }
}

TEST(Crawler, WithoutItsCeilingItFallsSixPixelsAStepAndRunsOnTheSameWay) {
  Yard yard;
  yard.create(oBlueBook64, {64, 95});
  auto& crawler = yard.create<Crawler>(oFizzlet, {96, 64});
  crawler.godir = State::leftbelow;
  // The first step only loses the ceiling. Then it falls 6 px a step until the book at y 95 stops
  // it after 3, at 95 - 16 = 79, and it goes on to the left by 2 px.
  for (const Point at : {Point{96, 64}, {96, 70}, {96, 76}, {96, 79}, {94, 79}}) {
    yard.run();
    EXPECT_EQ(crawler.position(), at);
    EXPECT_EQ(yard.positionsOf(oFakeFizzlet), Points{at});
  }
  EXPECT_EQ(crawler.godir, State::leftabove);

  yard.first(oBlueBook64)->destroy();
  EXPECT_GT(yard.stepsUntilGone(oFakeFizzlet), 0) << "big steel is no floor for it";
  EXPECT_FALSE(yard.exists(oFizzlet));
}

TEST(Crawler, ANewBlockPushesItBackBy17PixelsAtMost) {
  // A block at 107 needs a push of 5 px, to 107 - 16 = 91. One at 90 would need 22, to 74, but the
  // push ends at 96 - 17 = 79.
  for (const auto& [blockX, x] : {std::pair{107, 91}, {90, 79}}) {
    Yard yard;
    const Instance& crawler = yard.create(oFizzlet, {96, 64});
    yard.create(oDeepBlueBlock, {blockX, 64});
    yard.run();
    EXPECT_EQ(crawler.position(), (Point{x, 64}));
  }
}

}  // namespace
}  // namespace kablumers
