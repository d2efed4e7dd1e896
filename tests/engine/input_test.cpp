/*
 * Checks both stages of input: an InputLatch gathers device events between steps and hands them
 * over by take(), and an InputState compares one snapshot with the next to tell pressed, held and
 * released. A short press must not be lost, so what went down since the last take() shows in one
 * snapshot even if it is up again.
 */
#include <gtest/gtest.h>

#include "engine/input_latch.h"
#include "engine/input_state.h"

namespace kablumers {
namespace {

TEST(InputLatch, WhatGoesDownAndUpBetweenTwoStepsIsHeldForOne) {
  InputLatch latch;
  for (const bool down : {true, false}) {
    latch.setKey('X', down);
    latch.setRightButton(down);
    // As a number, true is 1, a mask with only the lowest button down.
    latch.setPad(2, {.connected = true, .buttons = down});
    latch.setJoystick({.connected = true, .buttons = down});
    down ? latch.touch(5, {3, 4}) : latch.lift(5);
  }
  for (const bool held : {true, false}) {
    const InputSnapshot snapshot = latch.take();
    EXPECT_EQ(snapshot.keys['X'], held);
    EXPECT_EQ(snapshot.rightButton, held);
    EXPECT_EQ(snapshot.pads[2].held(pad::face1), held);
    EXPECT_EQ(snapshot.joystick.held(1), held);
    EXPECT_EQ(snapshot.touches.size(), held ? 1U : 0U);
    EXPECT_EQ(snapshot.pointer, (Point{3, 4}));
  }
}

TEST(InputLatch, ATapKeepsItsPlaceThoughTheMouseMovesOn) {
  InputLatch latch;
  latch.touch(0, {3, 4});
  latch.lift(0);
  latch.hover({50, 60});
  EXPECT_EQ(latch.take().pointer, (Point{3, 4}));
  EXPECT_EQ(latch.take().pointer, (Point{50, 60}));
}

TEST(TouchKeys, EachFingerHoldsEveryKeyUnderIt) {
  InputState devices;
  devices.addTouchKey({{0, 0, 20, 20}, 'A'});
  devices.addTouchKey({{10, 10, 20, 20}, 'B'});
  devices.addTouchKey({{100, 0, 20, 20}, 'C'});
  devices.latch({.touches = {{15, 15}, {100, 0}}});
  EXPECT_TRUE(devices.keyPressed('A') && devices.keyPressed('B') && devices.keyPressed('C'));
  // At x = 20 the finger has left A, which covers 0 to 19, but not B, which covers 10 to 29.
  devices.latch({.touches = {{20, 15}, {100, 0}}});
  EXPECT_TRUE(devices.keyReleased('A'));
  EXPECT_TRUE(devices.keyHeld('B') && devices.keyHeld('C'));
  EXPECT_FALSE(devices.keyPressed('B'));
}

}  // namespace
}  // namespace kablumers
