/*
 * Fills an InputFlags record from either the keyboard or the joystick. Each call first lets
 * chooseBranch settle the input method, which may rewrite `global.controls`, and then passes a
 * table of buttons and keys to the reader for that branch. The two public readers differ in that
 * table alone. The record must live from call to call, because it also holds the countdown to the
 * next joystick check.
 */
#include "legacy/input/old_readers.h"

namespace kablumers {
namespace {

/// An action button that a reader knows, and the key that holds it.
struct ActionKey {
  Button button;
  int code;
};
using ActionKeys = std::span<const ActionKey>;

constexpr auto kFixedKeys = std::to_array<ActionKey>({{Button::x, 'X'},
                                                      {Button::z, 'Z'},
                                                      {Button::c, 'C'},
                                                      {Button::v, 'V'},
                                                      {Button::enter, key::enter},
                                                      {Button::space, key::space}});

/// Looks for the joystick now and then, and lets the input method follow what was found. Says which
/// branch is to be read: `keyboard`, `joystick`, or anything else for neither.
InputMethod chooseBranch(Game& game, InputFlags& flags) {
  using enum InputMethod;
  // With a `joytimermax` of 30 the joystick is looked at on every 30th call. Between looks the
  // stored answer stands, so a change can go unnoticed for that long.
  if (--flags.joytimer <= 0) {
    flags.connectedjoystick = game.devices.joystick().connected;
    flags.joytimer = flags.joytimermax;
  }
  const InputMethod method = game.global.controls;
  if (method != joystick && method != keyboardPrefersJoystick) return method;
  game.global.controls = flags.connectedjoystick ? joystick : keyboardPrefersJoystick;
  if (flags.connectedjoystick) return joystick;
  // When the joystick has just been lost, neither device is read for this one call and the flags
  // keep their values. `global.controls` has already been changed above, so the next call reads
  // the keyboard.
  return method == joystick ? other : keyboard;
}

/// The edges are the keyboard's own, so scrClearInput holds no press back.
void readKeyboard(const InputState& devices, ActionKeys keys, InputFlags& flags) {
  for (const DirectionSources& direction : kDirections) {
    (flags.*direction.flags).check = devices.keyHeld(direction.arrow);
    (flags.*direction.flags).press = devices.keyPressed(direction.arrow);
  }
  for (const auto [button, code] : keys) {
    flags[button] = {devices.keyHeld(code), devices.keyPressed(code), devices.keyReleased(code)};
  }
}

/// A diagonal points both ways.
bool hatPoints(int hat, Point way) {
  // Turns a direction into hat degrees, clockwise from up: up 0, right 90, down 180, left 270.
  const int straight = way.x == 0 ? 90 + 90 * way.y : 180 - 90 * way.x;
  const int off = std::abs(hat - straight);
  // The smaller way round the circle counts. A hat at 315 is 315 away from up at 0, but 360 - 315
  // = 45, so it points up as well as left.
  return hat != JoystickState::kCentred && std::min(off, 360 - off) <= 45;
}

void readJoystick(const Game& game, ActionKeys keys, InputFlags& flags) {
  const Globals& global = game.global;
  const JoystickState& joystick = game.devices.joystick();
  for (const auto [button, code] : keys) {
    // The keyboard still works in the joystick branch, since either source holds the button.
    flags[button].refresh(joystick.held(global.bindings[button].key) || game.devices.keyHeld(code));
  }
  // With both hat and stick switched off the directions are left untouched, and the arrow keys are
  // not read either.
  if (!global.pov && !global.pos) return;
  for (const DirectionSources& direction : kDirections) {
    const Point way = direction.way;
    const bool byHat = global.pov && hatPoints(joystick.hat, way);
    const bool byStick =
        global.pos && (joystick.stick.pushed(way) || joystick.secondStick.pushed(way));
    (flags.*direction.flags).refresh(byHat || byStick || game.devices.keyHeld(direction.arrow));
  }
}

void readBranch(InputMethod branch, const Game& game, ActionKeys keys, InputFlags& flags) {
  if (branch == InputMethod::keyboard) readKeyboard(game.devices, keys, flags);
  if (branch == InputMethod::joystick) readJoystick(game, keys, flags);
}

}  // namespace

InputFlags oldInputCreation(const Game& game) {
  return {.connectedjoystick = game.devices.joystick().connected};
}

void oldMasterControlScript(Game& game, InputFlags& flags) {
  readBranch(chooseBranch(game, flags), game, kFixedKeys, flags);
}

void scrMOSTRECENTMasterControlScript(Game& game, InputFlags& flags) {
  // The branch must be chosen before the table is built, because Enter has its fixed key in the
  // keyboard branch and its bound key otherwise.
  const InputMethod branch = chooseBranch(game, flags);
  std::array<ActionKey, kActionButtons.size()> keys{};
  std::ranges::transform(kActionButtons, keys.begin(), [&](Button button) {
    const bool fixed = button == Button::enter && branch == InputMethod::keyboard;
    return ActionKey{button, fixed ? key::enter : game.global.bindings[button].board};
  });
  readBranch(branch, game, keys, flags);
}

}  // namespace kablumers
