/*
 * Exercises the World through ProbeWorld, whose probes log their events, so that the order of
 * turns can be compared as a string of labels. Several tests give one probe something to do within
 * its own step and then look at that step's log or the next one's. The others check the collision
 * grid, the views and the animation clock against results worked out by hand or by brute force.
 */
#include <gtest/gtest.h>

#include "probe_world.h"

namespace kablumers {
namespace {

using Log = std::vector<std::string>;

TEST(World, PhasesComeInOrderAndANewInstanceJoinsTheOneThatMadeIt) {
  ProbeWorld world;
  world.add("a").onStep = [&] { world.add("b"); };
  world.step({});
  // The input phase was over when b was made, so b has no input event but takes part from the step
  // phase on.
  EXPECT_EQ(world.log, (Log{"input a", "step a", "step b", "collide a", "collide b", "end a",
                            "end b", "draw a", "draw b"}));
}

TEST(World, ADestroyedInstanceIsGoneAtOnceAndItsHandleStaysSafe) {
  ProbeWorld world;
  Probe& killer = world.add("a");
  std::vector<Handle<Probe>> victims(100);  // Enough to have their memory freed.
  for (auto& victim : victims) victim = world.add("v");
  killer.onStep = [&] {
    for (const auto& victim : victims) victim->destroy();
    EXPECT_EQ(world.instances().count(ProbeWorld::kProbe), 1);
    // The killer is passed as the one to leave out, since it stands in the same place as its
    // victims and would be found itself.
    EXPECT_FALSE(world.instances().anyIn(killer.box(), ProbeWorld::kProbe, &killer));
  };
  // The victims were still waiting for their turns in this phase, and none may get one.
  EXPECT_EQ(world.turnsIn("step"), "a");
  EXPECT_FALSE(victims.front());
}

TEST(World, ADormantInstanceStepsOnceWokenAndInItsPlaceByAge) {
  ProbeWorld world;
  Probe& older = world.add("a", {}, ProbeWorld::kWall);
  Probe& waker = world.add("b");
  Probe& younger = world.add("c", {}, ProbeWorld::kWall);
  EXPECT_EQ(world.turnsIn("step"), "b");
  waker.onStep = [&] { older.wake(), younger.wake(), younger.wake(); };
  // The turn of a has passed when b wakes it, so it waits for the next step, while c is still
  // ahead and steps at once. Waking c twice gives it no second turn.
  EXPECT_EQ(world.turnsIn("step"), "bc");
  EXPECT_EQ(world.turnsIn("step"), "abc");
}

TEST(World, DeactivatedInstancesDoNotExistUntilTheyAreActivated) {
  ProbeWorld world;
  Probe& spared = world.add("a");
  const Handle<Probe> other = world.add("b");
  world.add("w", {}, ProbeWorld::kWall);
  world.instances().deactivateAllBut(spared);
  EXPECT_EQ(world.turnsIn("draw"), "a");
  EXPECT_FALSE(other);
  EXPECT_FALSE(world.instances().anyIn(spared.box(), ProbeWorld::kSolid));
  // The wall is a child of the solid kind and comes back, but b does not.
  world.instances().activate(ProbeWorld::kSolid);
  EXPECT_EQ(world.turnsIn("draw"), "aw");
  world.instances().activateAll();
  EXPECT_EQ(world.turnsIn("draw"), "abw");
}

TEST(World, TheLastRoomRequestWinsAndOnlyPersistentInstancesGoAlong) {
  ProbeWorld world;
  world.add("p", {40, 40}).persistent = true;
  // Both requests wait until the step is over, which is why a is still drawn once below.
  world.add("a").onStep = [&] { world.restartRoom(), world.goToRoom("second"); };
  world.speed = 6;
  world.devices.addTouchKey({{0, 0, 10, 10}, 'X'});
  EXPECT_EQ(world.turnsIn("draw"), "pa");
  EXPECT_EQ(world.room().name, "second");
  // Entering a room sets the speed anew, so the 6 is lost.
  EXPECT_EQ(world.speed, 24);
  EXPECT_EQ(world.turnsIn("step"), "p");
  // The traveller must be found by collision queries in the new room too: its box covers 40 to 47
  // both ways.
  EXPECT_TRUE(world.instances().anyIn({44, 44, 1, 1}, ProbeWorld::kProbe));
  // The touch key belonged to the room that was left, so a finger on its place now holds nothing.
  world.step({.touches = {{5, 5}}});
  EXPECT_FALSE(world.devices.keyHeld('X'));
}

TEST(World, DrawsDeepestFirstAndOnlyTheSceneryInView) {
  ProbeWorld world;
  Probe& near = world.add("a");
  world.add("b", {}, ProbeWorld::kWall).setDepth(5);
  world.add("c", {900, 0}).setDepth(9);
  world.add("d", {900, 0}, ProbeWorld::kWall);
  world.add("e").visible = false;
  // Both c and d lie right of the view, which is 320 wide, but only d is scenery and is skipped.
  EXPECT_EQ(world.turnsIn("draw"), "cba");
  near.setDepth(10);
  // The view now covers 680 to 999, which brings in d and leaves out b.
  world.views[0].moveTo({680, 0});
  EXPECT_EQ(world.turnsIn("draw"), "acd");
}

TEST(World, AFractionalAnimationEndsOnItsExactStep) {
  ProbeWorld world;
  Probe& probe = world.add("a");
  probe.setPicture("sTwoFrames");
  probe.animationSpeed = 0.1;
  // Two frames at 0.1 per step take 20 steps. 0.1 has no exact binary form, so a plain running sum
  // could end a step early or late.
  for (int step = 1; step <= 40; ++step) {
    EXPECT_EQ(world.turnsIn("looped"), step % 20 == 0 ? "a" : "") << step;
  }
}

TEST(World, AnUnknownPictureCostsNoFrameButIsRemembered) {
  ProbeWorld world;
  world.add("a").setPicture("sMisspelt");
  world.step({});
  EXPECT_EQ(world.artwork().unresolved(), Log{"sMisspelt"});
}

TEST(Collisions, TheGridAgreesWithTestingEveryBox) {
  ProbeWorld world;
  // The fixed seed repeats the same rounds on every run, so a failure can be reproduced.
  Random random(7);
  const auto anywhere = [&] { return Point{random.whole(-200, 1200), random.whole(-200, 800)}; };
  const auto anySize = [&] { return Size{random.whole(0, 90), random.whole(0, 90)}; };
  for (int round = 0; round < 1000; ++round) {
    world.add("w", anywhere(), ProbeWorld::kWall).setMask(Box::at({-4, -4}, anySize()));
    // Taken before the change below, so it may hold the instance that is then destroyed. That one
    // is asked exists() before the next step() runs.
    std::vector<Instance*> all = world.instances().all();
    Instance& chosen = *all[random.whole(0, static_cast<int>(all.size()) - 1)];
    round % 3 == 0 ? chosen.destroy() : chosen.moveTo(anywhere());
    const Box area = Box::at(anywhere(), anySize());
    // This plain test of each box is the reference. The grid has to give the same instances in the
    // same order, also for empty boxes and places outside the room.
    std::erase_if(all, [&](auto* one) { return !one->exists() || !one->box().overlaps(area); });
    ASSERT_EQ(world.instances().allIn(area, ProbeWorld::kSolid), all);
    ASSERT_EQ(world.instances().anyIn(area, ProbeWorld::kSolid), !all.empty());
    world.step({});
  }
}

TEST(Views, FollowAtTheirSpeedKeepTheBordersAndStayInTheRoom) {
  ProbeWorld world;
  View& view = world.views[0];
  view.target = ProbeWorld::kProbe;
  view.border = {160, 104};
  view.speed = {8, 8};
  world.add("a", {990, 150});
  world.step({});
  // The target is far away, so the first step is limited to the speed of 8 in each direction.
  EXPECT_EQ(view.region.corner(), (Point{8, 8}));
  for (int step = 0; step < 100; ++step) world.step({});
  // Keeping the border would need 990 + 160 - 320 = 830, but the room ends at 1000, so left stops
  // at 1000 - 320 = 680. The top is 150 + 104 - 240 = 14.
  EXPECT_EQ(view.region.corner(), (Point{680, 14}));
}

TEST(Views, ThePointerIsMappedThroughTheTopmostOne) {
  ProbeWorld world;
  world.display.canvas = {720, 1280};
  world.views = {
      View{.region = {-752, -1312, 720, 1280}, .port = {0, 0, 720, 1280}, .visible = true},
      View{.region = {100, 50, 320, 240}, .port = {40, 43, 640, 480}, .visible = true}};
  const auto pointerAt = [&](Point canvasPoint) {
    world.step({.pointer = canvasPoint});
    return world.pointer();
  };
  // The second view shows its region at double size: (61 - 40) / 2 = 10.5 gives 110 and (63 - 43)
  // / 2 = 10 gives 60.
  EXPECT_EQ(pointerAt({61, 63}), (Point{110, 60}));
  // This point is outside the second view's port and falls through to the first: 10 - 752 = -742
  // and 10 - 1312 = -1302.
  EXPECT_EQ(pointerAt({10, 10}), (Point{-742, -1302}));

  // Sideways, the stage's top left corner lies at the bottom left of its room on the canvas.
  world.display.sideways = {.stage = {0, 0, 320, 240}, .room = {0, 160, 720, 960}};
  world.views[1].port = {0, 0, 320, 240};
  // The scale is 960 / 320 = 3. Going 30 up the canvas from its lowest stage row, 160 + 960 - 1 =
  // 1119, is 10 to the right in the stage, and 3 across is 1 down.
  EXPECT_EQ(pointerAt({3, 1119 - 30}), (Point{110, 51}));
}

TEST(Numbers, RepeatCountsRoundHalfToEven) {
  EXPECT_EQ(repeatCount(2.5), 2);
  EXPECT_EQ(repeatCount(3.5), 4);
}

}  // namespace
}  // namespace kablumers
