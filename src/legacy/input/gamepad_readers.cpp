/*
 * Refreshes the caller's button records from the current state of the devices. Both readers hand
 * on a view of the first gamepad alone. The second asks for directions and action buttons one by
 * one, and for the buttons also counts the touch flags.
 */
#include "legacy/input/old_readers.h"

namespace kablumers {
namespace {

Pads firstPad(const Game& game) { return Pads(game.devices.pads()).first(1); }

bool touchButtonHeld(const DeviceFlags& device, Button button) {
  switch (button) {
    case Button::c: return device.block;
    case Button::z: return device.kablume;
    case Button::s: return device.shiftr;
    case Button::a: return device.shiftl;
    case Button::d: return device.slow;
    case Button::enter: return device.start;
    default: return false;
  }
}

bool phoneActionHeld(const Game& game, Button button) {
  constexpr Binding kJump{.pad = pad::face1, .board = 'X'};
  // This branch returns before the stored bindings are consulted, so an entry for x in
  // `global.bindings` has no effect here. Its touch input arrives as a key code, which is why
  // touchButtonHeld has no case for it.
  if (button == Button::x) {
    return bindingHeld(game.devices, firstPad(game), kJump) ||
           game.devices.keyHeld(touchCode::jump);
  }
  return bindingHeld(game.devices, firstPad(game), game.global.bindings[button]) ||
         touchButtonHeld(game.global.device, button);
}

}  // namespace

void script34(Game& game, InputFlags& flags) { refreshFlags(game, firstPad(game), flags); }

void scrMasterControlScriptFucked(Game& game, InputFlags& flags) {
  for (const DirectionSources& direction : kDirections) {
    (flags.*direction.flags).refresh(directionHeld(game.devices, firstPad(game), direction));
  }
  for (const Button button : kActionButtons) flags[button].refresh(phoneActionHeld(game, button));
}

}  // namespace kablumers
