/*
 * A colour in three 8-bit channels, without transparency; a draw command carries its opacity
 * separately.
 */
#pragma once

#include <cstdint>

namespace kablumers {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

}  // namespace kablumers
