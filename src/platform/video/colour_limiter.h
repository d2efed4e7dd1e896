#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/geometry.h"
#include "engine/palette.h"

struct SDL_Surface;

namespace kablumers {

/// Brings pixels, each 0xAARRGGBB, to the colours of a palette: a colour becomes the nearest of
/// them or an even dither of two, and a part-clear pixel a stipple, each pixel wholly clear or
/// opaque. The patterns are fixed to the plane that the pixels lie in, so that a picture shows the
/// same wherever it is drawn and however much of it is drawn anew.
class ColourLimiter {
 public:
  explicit ColourLimiter(const Palette& palette) : palette_(palette) {}
  ColourLimiter(const ColourLimiter&) = delete;
  ColourLimiter& operator=(const ColourLimiter&) = delete;

  std::uint32_t limited(std::uint32_t pixel, Point at);
  /// Tints and fades the part of `from`, limits it, and puts it in `to` from its top left corner.
  /// `from` and `to` may be one surface, with the part at its corner.
  void limit(const SDL_Surface& from, const Box& part, SDL_Surface& to, Colour tint,
             std::uint8_t opacity);
  /// Fills `size` of `to` from its top left corner, as though that lay at `corner` of the plane.
  void fill(SDL_Surface& to, Size size, Point corner, Colour colour, std::uint8_t opacity);
  /// The palette's colour in most places of a fill of `colour`, and whether it is in all of them.
  std::pair<Colour, bool> mostOf(Colour colour);

 private:
  /// `second` in `share` quarters of the places and `first` in the rest; never more than half.
  struct Mix {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    int share = 0;
  };

  const Mix& mixFor(std::uint32_t colour);
  Mix bestMix(std::uint32_t colour) const;

  const Palette& palette_;
  std::unordered_map<std::uint32_t, Mix> mixes_;
  // Most pixels have the colour of the one before.
  std::uint32_t lastColour_ = 0;
  const Mix* lastMix_ = nullptr;
};

}  // namespace kablumers
