#pragma once

#include <array>

#include "engine/palette.h"
#include "foundation/words.h"

namespace kablumers {

inline constexpr std::array kCgaColours{Colour{0x00, 0x00, 0x00}, Colour{0x55, 0xff, 0xff},
                                        Colour{0xff, 0x55, 0xff}, Colour{0xff, 0xff, 0xff}};
inline constexpr std::array kCgabColours{Colour{0x00, 0x00, 0x00}, Colour{0x00, 0xaa, 0x00},
                                         Colour{0xaa, 0x00, 0x00}, Colour{0xaa, 0x55, 0x00}};
inline constexpr std::array k1BitColours{Colour{0x00, 0x00, 0x00}, Colour{0xff, 0xff, 0xff}};

struct ModePalette {
  Graphics mode;
  Palette palette;
};

/// The looks whose pictures keep to a few colours. A stage in one of them shows in them alone,
/// even the pictures that the look has no version of.
inline constexpr std::array<ModePalette, 3> kModePalettes{{
    {Graphics::cga, {kCgaColours}},
    {Graphics::cgab, {kCgabColours}},
    {Graphics::bit1, {k1BitColours}},
}};

/// Null for a mode of many colours.
constexpr const Palette* paletteOf(Graphics mode) {
  const auto* found = std::ranges::find(kModePalettes, mode, &ModePalette::mode);
  return found == kModePalettes.end() ? nullptr : &found->palette;
}

}  // namespace kablumers
