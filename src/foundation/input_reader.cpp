/*
 * Turns keyboard, gamepad and touch input into held, press and release flags. An owner starts with
 * maskedInput, then calls scrMasterControlScript once a step, which has refreshFlags combine the
 * sources of each button. A record remembers the last held state, from which the next refresh
 * works out its edges.
 */
#include "foundation/input_reader.h"

#include <utility>

namespace kablumers {
namespace {

constexpr int kNone = 0;

struct ActionSources {
  ButtonFlags InputFlags::*flags;
  int touchCode;
  int pinnedPad;  ///< Overrules the stored gamepad binding.
};

/// In the order of Button.
constexpr std::array<ActionSources, kActionButtons.size()> kActions{{
    {&InputFlags::x, touchCode::jump, pad::face2},
    {&InputFlags::z, touchCode::kablume, pad::face4},
    {&InputFlags::c, touchCode::block, pad::face1},
    {&InputFlags::v, kNone, kNone},
    {&InputFlags::w, kNone, kNone},
    {&InputFlags::a, touchCode::switchBackward, pad::leftShoulder},
    {&InputFlags::s, touchCode::switchForward, pad::rightShoulder},
    {&InputFlags::d, touchCode::slow, pad::rightTrigger},
    {&InputFlags::e, kNone, kNone},
    {&InputFlags::enter, kNone, pad::start},
    {&InputFlags::space, kNone, pad::face3},
    {&InputFlags::shift, kNone, kNone},
}};

// Copies directions whole, but action buttons in part: the held state for five of them, release
// for all but space, and press is cleared rather than copied.
void handOver(const InputFlags& from, InputFlags& to) {
  using enum Button;
  for (const Button button : {x, z, c, v, enter}) to[button].check = from[button].check;
  for (const Button button : kActionButtons) {
    if (button == space) continue;
    to[button].release = from[button].release;
    to[button].press = false;
  }
  for (const DirectionSources& direction : kDirections) to.*direction.flags = from.*direction.flags;
}

}  // namespace

// The old state in check is needed until the final line, so it must be set last. From a fresh
// record, held, held, up, up gives press on the first call, release on the third and neither on
// the others.
void ButtonFlags::refresh(bool held) {
  press = held && !check;
  if (!held) release = check;
  check = held;
}

ButtonFlags& InputFlags::operator[](Button button) {
  // Button::tab has index 12 in a table of 12, so at() throws std::out_of_range for it.
  return this->*kActions.at(indexOf(button)).flags;
}

const ButtonFlags& InputFlags::operator[](Button button) const {
  return this->*kActions.at(indexOf(button)).flags;
}

bool directionHeld(const InputState& devices, Pads pads, const DirectionSources& direction) {
  const auto onPad = [&](const PadState& state) {
    return state.held(direction.padButton) || state.stick.pushed(direction.way);
  };
  const int hat = devices.joystick().hat;
  return devices.keyHeld(direction.arrow) || std::ranges::any_of(pads, onPad) ||
         (direction.way == kUp && hat >= 0 && hat <= 45);
}

bool bindingHeld(const InputState& devices, Pads pads, const Binding& binding) {
  const auto onPad = [&](const PadState& state) { return state.held(binding.pad); };
  return devices.keyHeld(binding.board) || std::ranges::any_of(pads, onPad);
}

void refreshFlags(const Game& game, Pads pads, InputFlags& flags) {
  const InputState& devices = game.devices;
  for (const DirectionSources& direction : kDirections) {
    (flags.*direction.flags)
        .refresh(directionHeld(devices, pads, direction) || devices.keyHeld(direction.touchCode));
  }
  for (const Button button : kActionButtons) {
    const int touchCode = kActions[indexOf(button)].touchCode;
    // The sources are joined before the refresh, so a bound key pressed while the touch key is
    // down gives no second press.
    flags[button].refresh(bindingHeld(devices, pads, game.global.bindings[button]) ||
                          (touchCode != kNone && devices.keyHeld(touchCode)));
  }
}

InputFlags scrInputCreation(Game& game) {
  game.global.pov = game.global.pos = true;
  return {.connectedjoystick = game.devices.pads()[0].connected};
}

void scrClearInput(Game& game, InputFlags& flags) {
  // The heirs take the flags as they were, before the next line marks the action buttons as held.
  for (InputHeir* heir : game.all<InputHeir>(Kind::oPlayer)) handOver(flags, heir->inherited);
  // A button that is up at the next refresh therefore reports a release.
  for (const Button button : kActionButtons) flags[button].check = true;
}

void scrMasterControlScript(Game& game, InputFlags& flags) {
  // Pins go in first because refreshFlags reads these bindings; the four buttons without one keep
  // their stored pad code.
  for (const Button button : kActionButtons) {
    const int pinned = kActions[indexOf(button)].pinnedPad;
    if (pinned != kNone) game.global.bindings[button].pad = pinned;
  }
  refreshFlags(game, game.devices.pads(), flags);
}

InputFlags maskedInput(Game& game) {
  InputFlags flags = scrInputCreation(game);
  scrClearInput(game, flags);
  return flags;
}

}  // namespace kablumers
