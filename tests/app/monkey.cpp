/*
 * Drives a game with random input and lists the rooms to try it in. Each step of a bash makes one
 * random change to the latched input and then runs the game once, so a key from the play set stays
 * held until a later roll lets it go.
 */
#include "monkey.h"

namespace kablumers {
namespace {

constexpr auto kPlayKeys = std::to_array<int>(
    {key::left, key::right, key::right, key::up, key::down, 'X', 'X', 'Z', 'C', 'V', key::shift});

void twitch(InputLatch& hands, Random& random) {
  const bool down = random.whole(0, 1) == 1;
  const int finger = random.whole(0, 2);
  const int roll = random.whole(0, 99);
  // The roll weighs the kinds of input: 70 in 100 move a play key, 12 strike any key, 6 touch
  // anywhere, 2 touch the play area, 8 release everything and 2 change the pads.
  if (roll < 70) {
    hands.setKey(pickFrom(kPlayKeys, random), down);
  } else if (roll < 82) {
    const int anyKey = random.whole(key::backspace, key::f(12));
    hands.setKey(anyKey, true);
    hands.setKey(anyKey, false);
  } else if (roll < 88) {
    hands.touch(finger, {random.whole(-20, kWindow.width), random.whole(-20, kWindow.height)});
  } else if (roll < 90) {
    hands.touch(finger, {random.whole(0, kPlayArea.width), random.whole(0, kPlayArea.height)});
    hands.setRightButton(down);
  } else if (roll < 98) {
    hands.releaseAll();
  } else {
    PadState pad{.connected = down};
    if (down) pad.buttons.set(random.whole(0, pad::kButtonCount - 1));
    hands.setPad(finger, pad);
    hands.setJoystick({.connected = down, .buttons = pad.buttons.to_ulong()});
  }
}

}  // namespace

std::vector<std::string> allRooms() {
  std::vector<std::string> names;
  for (const auto& [name, room] : testContent().rooms) names.push_back(name);
  std::ranges::sort(names);
  return names;
}

void bash(TestGame& game, Random& random, int steps) {
  for (int step = 0; step < steps; ++step) {
    twitch(game.hands, random);
    game.run();
  }
}

}  // namespace kablumers
