#pragma once

#include <span>

#include "foundation/object.h"

namespace kablumers {

struct ButtonFlags {
  bool check = false;    ///< Held.
  bool press = false;    ///< Went down in the last refresh.
  bool release = false;  ///< Went up; a refresh that finds the button held leaves this alone.

  void refresh(bool held);
};

/// One instance's own record of the logical buttons (see Button for what the letters mean).
struct InputFlags {
  ButtonFlags left, right, up, down;
  ButtonFlags x, z, c, v, w, a, s, d, e, enter, space, shift;

  // Only the superseded readers use these three.
  int joytimer = 150;
  int joytimermax = 150;
  bool connectedjoystick = false;

  /// Any button but Button::tab.
  ButtonFlags& operator[](Button button);
  const ButtonFlags& operator[](Button button) const;

  /// JUMP or PAUSE: how a menu row is chosen and a page is turned.
  bool confirmed() const { return x.press || enter.press; }
};

/// The buttons that have input flags, directions aside.
inline constexpr std::array kActionButtons{Button::x, Button::z,     Button::c,     Button::v,
                                           Button::w, Button::a,     Button::s,     Button::d,
                                           Button::e, Button::enter, Button::space, Button::shift};

/// The keys that the touch keys send. They hold their buttons whatever the bindings are.
namespace touchCode {
inline constexpr int left = key::numpad(4);
inline constexpr int right = key::numpad(6);
inline constexpr int up = key::numpad(8);
inline constexpr int down = key::numpad(2);
inline constexpr int jump = key::numpadDecimal;
inline constexpr int kablume = key::numpad(1);
inline constexpr int block = key::numpad(3);
inline constexpr int switchBackward = key::numpad(7);
inline constexpr int switchForward = key::numpad(9);
inline constexpr int slow = key::numpadPlus;
}  // namespace touchCode

struct DirectionSources {
  ButtonFlags InputFlags::*flags;
  int arrow;
  int touchCode;
  int padButton;
  Point way;
};

inline constexpr std::array<DirectionSources, 4> kDirections{{
    {&InputFlags::left, key::left, touchCode::left, pad::left, kLeft},
    {&InputFlags::right, key::right, touchCode::right, pad::right, kRight},
    {&InputFlags::up, key::up, touchCode::up, pad::up, kUp},
    {&InputFlags::down, key::down, touchCode::down, pad::down, kDown},
}};

/// The gamepads that a reader listens to.
using Pads = std::span<const PadState>;

/// Whether the player's own devices hold a direction or a bound button, touch keys aside.
bool directionHeld(const InputState& devices, Pads pads, const DirectionSources& direction);
bool bindingHeld(const InputState& devices, Pads pads, const Binding& binding);

/// Refreshes every button of a record from the keyboard, the touch keys and those gamepads.
void refreshFlags(const Game& game, Pads pads, InputFlags& flags);

/// A base of the template kit's player, into which scrClearInput copies its caller's flags.
struct InputHeir {
  InputFlags inherited;
};

/// A record with nothing held.
InputFlags scrInputCreation(Game& game);

/// Marks the action buttons as held, so that a key still down from before gives no press.
void scrClearInput(Game& game, InputFlags& flags);

/// Refreshes a record from the devices. Its owner calls this once a step.
void scrMasterControlScript(Game& game, InputFlags& flags);

/// What nearly every reader starts with: scrInputCreation and then scrClearInput.
InputFlags maskedInput(Game& game);

}  // namespace kablumers
