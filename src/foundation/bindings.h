#pragma once

#include <array>
#include <string_view>

#include "engine/enum_name.h"
#include "engine/input_codes.h"

namespace kablumers {

/// The logical buttons that can be bound. They are named after the keys of an early layout.
enum class Button {
  x,      ///< JUMP
  z,      ///< KABLUME
  c,      ///< BLOCK
  v,      ///< No action.
  w,      ///< Asked for as RETRY STAGE, but read by nothing.
  a,      ///< SWITCH BACKWARD
  s,      ///< SWITCH FORWARD
  d,      ///< SLOW DOWN
  e,      ///< No action.
  enter,  ///< PAUSE
  space,  ///< CAMERA PAN
  shift,  ///< No action.
  tab,    ///< Saved with the others, but has no input flags.
};

inline constexpr std::array kButtons{
    Button::x, Button::z, Button::c,     Button::v,     Button::w,     Button::a,  Button::s,
    Button::d, Button::e, Button::enter, Button::space, Button::shift, Button::tab};

inline std::string_view nameOf(Button button) { return kEnumNames<Button::tab>[indexOf(button)]; }

struct Binding {
  int pad = 0;         ///< A gamepad button's code.
  int board = 0;       ///< A key's code.
  bool inuse = false;  ///< The binding screens ask for it.
  int key = 0;         ///< A button's number on the old joystick interface.
};

class Bindings {
 public:
  constexpr Binding& operator[](Button button) { return bindings_[indexOf(button)]; }
  constexpr const Binding& operator[](Button button) const { return bindings_[indexOf(button)]; }

 private:
  std::array<Binding, kButtons.size()> bindings_{{
      {pad::face1, 'X', true},
      {pad::face3, 'Z', true},
      {pad::face2, 'C', true},
      {pad::leftTrigger, 'V', false},
      {pad::select, 'R', true},
      {pad::leftShoulder, key::shift, true},
      {pad::rightShoulder, 'V', true},
      {pad::rightTrigger, key::control, true},
      {pad::select, 'E', false},
      {pad::start, key::enter, true},
      {pad::face4, key::space, true},
      {pad::select, key::shift, false},
      {pad::select, key::tab, false},
  }};
};

inline constexpr Bindings kDefaultBindings;

}  // namespace kablumers
