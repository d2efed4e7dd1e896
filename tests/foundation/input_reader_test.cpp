/*
 * Feeds made-up device snapshots to the input script and checks the button flags that come out.
 * The small builders each fill one kind of source, and refresh latches a snapshot and runs the
 * script once. The flags live in the fixture and carry over between refreshes, which is what lets
 * the tests look at presses and releases as well as at held buttons.
 */
#include "foundation/input_reader.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace kablumers {
namespace {

InputSnapshot keys(std::initializer_list<int> codes) {
  InputSnapshot snapshot;
  for (const int code : codes) snapshot.keys.set(code);
  return snapshot;
}

InputSnapshot padButton(int code, int slot = 0) {
  InputSnapshot snapshot;
  // Button bits are counted from face1, so face1 itself is bit 0.
  snapshot.pads[slot].buttons.set(code - pad::face1);
  return snapshot;
}

InputSnapshot stick(double x, double y) { return {.pads = {{{}, {.stick = {x, y}}}}}; }
InputSnapshot hat(int angle) { return {.joystick = {.hat = angle}}; }

class InputReader : public testing::Test {
 protected:
  void refresh(const InputSnapshot& snapshot) {
    game.devices.latch(snapshot);
    scrMasterControlScript(game, flags);
  }

  /// The names of the buttons that are then held.
  std::string heldBy(const InputSnapshot& snapshot) {
    refresh(snapshot);
    // Directions come first and the action buttons follow in the order of kActionButtons, with
    // nothing between the names. Expected strings must keep to that order, whatever the order of
    // the keys.
    std::string names = std::string(flags.left.check ? "left" : "") +
                        (flags.right.check ? "right" : "") + (flags.up.check ? "up" : "") +
                        (flags.down.check ? "down" : "");
    for (const Button button : kActionButtons) names += flags[button].check ? nameOf(button) : "";
    return names;
  }

  TestGame game;
  InputFlags flags;
};

TEST_F(InputReader, EachSourceHoldsItsButtons) {
  // The rows also mark the edges: a stick counts from 0.5 but not at 0.49, and a positive y means
  // down. The hat gives up at 0 and 45 degrees but nothing at 90 or 315.
  const std::vector<std::pair<InputSnapshot, std::string>> cases{
      {keys({37, 38}), "leftup"},
      {keys({39, 40}), "rightdown"},
      {keys({100, 98}), "leftdown"},
      {keys({102, 104}), "rightup"},
      {keys({'X', 'C', 17, 32}), "xcdspace"},
      {keys({'Z', 'R', 'E', 13}), "zweenter"},
      {keys({'V'}), "vs"},
      {keys({16}), "ashift"},
      {keys({110, 103}), "xa"},
      {keys({97, 105}), "zs"},
      {keys({99, 107}), "cd"},
      {keys({0}), ""},
      {padButton(32769), "c"},
      {padButton(32770, 1), "x"},
      {padButton(32771, 2), "space"},
      {padButton(32772), "z"},
      {padButton(32773), "a"},
      {padButton(32774), "s"},
      {padButton(32775), "v"},
      {padButton(32776), "d"},
      {padButton(32778), "enter"},
      {padButton(32783, 2), "left"},
      {stick(-0.5, 0.5), "leftdown"},
      {stick(0.5, -0.5), "rightup"},
      {stick(-0.49, 0.49), ""},
      {hat(0), "up"},
      {hat(45), "up"},
      {hat(90), ""},
      {hat(315), ""},
  };
  // The flags are not reset between rows. Only held buttons are compared, so what an earlier row
  // pressed must not show up later.
  for (std::size_t row = 0; row < cases.size(); ++row) {
    EXPECT_EQ(heldBy(cases[row].first), cases[row].second) << "row " << row;
  }
}

TEST_F(InputReader, BindingsMoveKeysButNeitherTouchCodesNorPinnedPadButtons) {
  Bindings& bindings = game.global.bindings;
  bindings[Button::x] = {.pad = pad::leftStick, .board = 'J'};
  // A code far too large and, in the next line, a negative one must simply hold nothing, without
  // disturbing the other bindings.
  bindings[Button::e] = {.pad = pad::leftStick, .board = 9'999'999};
  bindings[Button::w] = {.pad = -4, .board = -4};
  bindings[Button::enter].board = 'P';
  EXPECT_EQ(heldBy(keys({'J'})), "x");
  // Code 110 still gives x after the key has moved to J, while the old keys X and 13 no longer do
  // anything.
  EXPECT_EQ(heldBy(keys({110})), "x");
  EXPECT_EQ(heldBy(keys({'X', 13})), "");
  // Both x and e are bound to the left stick button, but only e answers, because the pad button of
  // x is fixed.
  EXPECT_EQ(heldBy(padButton(pad::leftStick)), "e");
}

TEST_F(InputReader, ReleaseKeepsItsValueWhileTheButtonIsHeld) {
  std::string presses, releases;
  // Changing from X to 110 in the fourth step keeps the same button held, so no new press is seen.
  // The release of the second step stays set through the third and fourth, and clears in the
  // sixth, when the button has been up for a full step.
  for (const auto& snapshot :
       {keys({'X'}), keys({}), keys({'X'}), keys({110}), keys({}), keys({})}) {
    refresh(snapshot);
    presses += flags.x.press ? '1' : '0';
    releases += flags.x.release ? '1' : '0';
  }
  EXPECT_EQ(presses, "101000");
  EXPECT_EQ(releases, "011110");
}

TEST_F(InputReader, MaskingSparesTheDirections) {
  // Masked flags look as if the action buttons were already held. X going down is therefore no
  // press, and Z, which was never down, reads as released.
  flags = maskedInput(game);
  refresh(keys({'X', key::left}));
  EXPECT_FALSE(flags.x.press);
  EXPECT_TRUE(flags.left.press);
  EXPECT_TRUE(flags.z.release);
}

}  // namespace
}  // namespace kablumers
