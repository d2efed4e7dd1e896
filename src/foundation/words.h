#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/enum_name.h"

namespace kablumers {

// Closed sets of words. Each ends in `other`, which stands for any word that a save file holds and
// the game does not know.
enum class GameMode { normal, gem, extend, practice, other };
enum class Graphics {
  normal,
  cga,
  cgab,
  bit16,
  bit8,
  nsx,
  dungeon,
  grass,
  neon,
  shadow,
  winter,
  bit1,
  other
};
enum class Language { english, japanese, notset, other };
enum class Orientation { portrait, landscape, other };
enum class Switch { on, off, other };
enum class FieldStyle { squares, dots, off, other };
enum class ScreenMode { small, medium, large, full, other };
enum class InputMethod { keyboardPrefersJoystick, joystick, keyboard, other };

template <class Enum>
using Words = std::array<std::string_view, indexOf(Enum::other)>;

/// How each value is spelt in the save file.
template <class Enum>
extern const Words<Enum> kWords;
template <>
inline constexpr Words<GameMode> kWords<GameMode>{"normal", "gem", "extend", "practice"};
template <>
inline constexpr Words<Graphics> kWords<Graphics>{"normal", "cga",    "cgab",    "16bit",
                                                  "8bit",   "nsx",    "dungeon", "grass",
                                                  "neon",   "shadow", "winter",  "1bit"};
template <>
inline constexpr Words<Language> kWords<Language>{"english", "japanese", "notset"};
template <>
inline constexpr Words<Orientation> kWords<Orientation>{"portrait", "landscape"};
template <>
inline constexpr Words<Switch> kWords<Switch>{"On", "Off"};
template <>
inline constexpr Words<FieldStyle> kWords<FieldStyle>{"squares", "dots", "off"};
template <>
inline constexpr Words<ScreenMode> kWords<ScreenMode>{"320x240", "640x480", "960x720", "Full"};
template <>
inline constexpr Words<InputMethod> kWords<InputMethod>{"keyboardprefersjoystick", "joystick",
                                                        "keyboard"};

/// The spelling of a value other than `other`.
template <class Enum>
constexpr std::string_view wordFor(Enum value) {
  return kWords<Enum>.at(indexOf(value));
}

/// A value that is used as its enum but remembers its spelling, so that an unknown word can be
/// shown and saved again as it stood.
template <class Enum>
class Word {
 public:
  Word(Enum value) : value_(value), spelling_(wordFor(value)) {}
  explicit Word(std::string_view spelling)
      : value_(static_cast<Enum>(std::ranges::find(kWords<Enum>, spelling) - kWords<Enum>.begin())),
        spelling_(spelling) {}

  operator Enum() const { return value_; }
  Enum value() const { return value_; }
  const std::string& spelling() const { return spelling_; }

 private:
  Enum value_;
  std::string spelling_;
};

/// "On" becomes "Off", and anything else "On".
constexpr Switch toggled(Switch value) { return value == Switch::on ? Switch::off : Switch::on; }

/// The style that follows on the options screens.
constexpr FieldStyle nextAfter(FieldStyle style) {
  if (style == FieldStyle::squares) return FieldStyle::dots;
  return style == FieldStyle::dots ? FieldStyle::off : FieldStyle::squares;
}

}  // namespace kablumers
