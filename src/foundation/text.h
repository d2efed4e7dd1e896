#pragma once

#include <string_view>

#include "engine/canvas.h"
#include "foundation/globals.h"

namespace kablumers {

inline constexpr std::string_view fDisplay = "fDisplay";
inline constexpr std::string_view fDisplayJ = "fDisplayJ";  ///< Japanese, with headroom.
inline constexpr std::string_view fTiny = "fTiny";
inline constexpr std::string_view fMenuFont = "fMenuFont";
inline constexpr std::string_view fMenuFont2 = "fMenuFont2";

/// A text in both languages.
struct Phrase {
  std::string_view english;
  std::string_view japanese;

  std::string_view in(const Globals& global) const {
    return global.japanese() ? japanese : english;
  }
};

inline std::string_view displayFont(const Globals& global) {
  return global.japanese() ? fDisplayJ : fDisplay;
}

/// Where a text goes whose English twin stands at `at`: Japanese is drawn higher by its headroom.
inline Point raisedForLanguage(const Globals& global, Point at) {
  constexpr int kHeadroom = 6;
  return global.japanese() ? at - Point{0, kHeadroom} : at;
}

/// White, or the green that stands for it in the "cgab" mode.
inline Colour textColour(const Globals& global) {
  return global.gamegraphics == Graphics::cgab ? Globals::cgagreen : kWhite;
}

/// The language's font in white, centred on its point from side to side.
inline Pen centredPen(const Globals& global, VAlign vertical = VAlign::middle) {
  return {.font = displayFont(global), .horizontal = HAlign::centre, .vertical = vertical};
}

/// Draws a text with a black outline `distance` pixels wide, and leaves the pen in its colour.
void outlinetext(Canvas& canvas, Colour colour, int distance, Point at, std::string_view text);

/// Draws a text with a black drop shadow, and leaves the pen in its colour.
void shadowtext(Canvas& canvas, Colour colour, Point at, std::string_view text);

}  // namespace kablumers
