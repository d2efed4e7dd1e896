/*
 * Calls the old input readers directly on device snapshots filled by hand, and checks the flags
 * they leave behind. A test edits devices, the bindings or other globals, calls read(), and looks
 * at flags. These carry over from one read to the next unless a test assigns them anew.
 */
#include <gtest/gtest.h>

#include "legacy/input/old_readers.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

class OldReader : public testing::Test {
 protected:
  // Latches the devices again before each call; no game step runs, so time passes for a reader in
  // calls alone.
  void read(void (*reader)(Game&, InputFlags&), int calls = 1) {
    for (; calls > 0; --calls) {
      game.devices.latch(devices);
      reader(game, flags);
    }
  }

  TestGame game;
  InputSnapshot devices;
  InputFlags flags;
};

TEST_F(OldReader, Script34TakesStoredBindingsFromTheFirstPadOnly) {
  game.global.bindings[Button::x].pad = pad::face1;
  devices.pads[1].buttons.set(0);
  read(script34);
  EXPECT_FALSE(flags.x.check);

  // The held button moves to the first pad, where the same binding now finds it.
  std::swap(devices.pads[0], devices.pads[1]);
  read(script34);
  EXPECT_TRUE(flags.x.press);
}

TEST_F(OldReader, ThePhoneReaderFixesJumpAndTakesTouchesAsFlags) {
  game.global.bindings[Button::x].board = 'J';
  devices.keys.set('J').set(touchCode::left).set(touchCode::block);
  read(scrMasterControlScriptFucked);
  EXPECT_FALSE(flags.x.check || flags.left.check || flags.c.check);

  devices.keys.set('X');
  game.global.device.block = true;
  read(scrMasterControlScriptFucked);
  EXPECT_TRUE(flags.x.press && flags.c.press);
}

TEST_F(OldReader, TheInputMethodFollowsTheJoystickAtEachPoll) {
  flags = oldInputCreation(game);
  // Joystick buttons count from 1: key 1 is the lowest bit of buttons.
  game.global.bindings[Button::x].key = 1;
  devices.joystick = {.connected = true, .buttons = 1};
  // The joystick goes unnoticed for 149 calls; the 150th switches the method and reads the button
  // at once.
  read(oldMasterControlScript, 149);
  EXPECT_FALSE(flags.x.check);
  read(oldMasterControlScript);
  EXPECT_EQ(game.global.controls, InputMethod::joystick);
  EXPECT_TRUE(flags.x.press);

  devices.joystick = {};
  read(oldMasterControlScript, 149);
  devices.keys.set('Z');
  read(oldMasterControlScript);
  EXPECT_EQ(game.global.controls, InputMethod::keyboardPrefersJoystick);
  EXPECT_FALSE(flags.z.check) << "the call that falls back reads nothing";
  read(oldMasterControlScript);
  EXPECT_TRUE(flags.z.check);
}

TEST_F(OldReader, PovAndPosChooseWhereDirectionsComeFrom) {
  struct Case {
    bool pov, pos;
    std::array<bool, 4> leftRightUpDown;
  };
  // Hat 315 points up and left, the second stick right, so each direction tells its source.
  devices.joystick = {.connected = true, .hat = 315, .secondStick = {0.5, 0}};
  for (const Case& expected :
       {Case{true, true, {true, true, true, false}}, Case{true, false, {true, false, true, false}},
        Case{false, true, {false, true, false, false}},
        Case{false, false, {false, false, false, true}}}) {
    // Down starts as held to show whether the reader writes the directions: with pov and pos both
    // off it stays held, in the other cases it is cleared.
    flags = {.down = {.check = true}, .connectedjoystick = true};
    game.global.pov = expected.pov;
    game.global.pos = expected.pos;
    read(oldMasterControlScript);
    EXPECT_EQ((std::array{flags.left.check, flags.right.check, flags.up.check, flags.down.check}),
              expected.leftRightUpDown);
  }
}

TEST_F(OldReader, OnlyTheLaterReaderFollowsTheKeyBindingsAndNeitherHeedsTheMask) {
  game.global.controls = InputMethod::keyboard;
  game.global.bindings[Button::x].board = 'J';
  game.global.bindings[Button::enter].board = 'Q';
  flags = maskedInput(game);
  devices.keys.set('J').set('Q');
  read(scrMOSTRECENTMasterControlScript);
  EXPECT_TRUE(flags.x.press);
  // J reaches x through its binding, but Q does not reach enter, although it is bound there too.
  EXPECT_FALSE(flags.enter.check);

  read(oldMasterControlScript);
  EXPECT_FALSE(flags.x.check);
}

}  // namespace
}  // namespace kablumers
