#include "platform/video/colour_limiter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kablumers {
namespace {

/// In which order the places of a square of 2 by 2 take the second colour of a dither. Finer steps
/// give patterns too uneven to read as a shade where two of them meet.
constexpr int kShares = 4;
constexpr std::array<std::array<int, 2>, 2> kOrder{{{0, 2}, {3, 1}}};
constexpr std::uint32_t kOpaque = 0xff000000;

/// How much worse a dither looks than a plain colour, for the difference of its two colours and for
/// what is left of that difference without their brightness. Two hues side by side flicker most.
constexpr double kDitherPenalty = 0.05;
constexpr double kClashPenalty = 0.5;

double asLight(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double asChannel(double light) {
  return light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
}

struct Rgb {
  double red = 0;
  double green = 0;
  double blue = 0;

  static Rgb of(std::uint32_t pixel) {
    return {((pixel >> 16) & 0xff) / 255.0, ((pixel >> 8) & 0xff) / 255.0, (pixel & 0xff) / 255.0};
  }
  /// The eye blends a dither as light, not as the numbers of its colours.
  Rgb towards(const Rgb& other, double share) const {
    const auto blend = [&](double one, double another) {
      return asChannel(asLight(one) + (asLight(another) - asLight(one)) * share);
    };
    return {blend(red, other.red), blend(green, other.green), blend(blue, other.blue)};
  }
};

double weighed(double red, double green, double blue) {
  return red * red * 0.299 + green * green * 0.587 + blue * blue * 0.114;
}

double lumaOf(double red, double green, double blue) {
  return red * 0.299 + green * 0.587 + blue * 0.114;
}

/// Weighs each channel as the eye does, and brightness most.
double difference(const Rgb& one, const Rgb& other) {
  const double red = one.red - other.red;
  const double green = one.green - other.green;
  const double blue = one.blue - other.blue;
  const double luma = lumaOf(red, green, blue);
  return weighed(red, green, blue) * 0.75 + luma * luma;
}

double clash(const Rgb& one, const Rgb& other) {
  const double red = one.red - other.red;
  const double green = one.green - other.green;
  const double blue = one.blue - other.blue;
  const double luma = lumaOf(red, green, blue);
  return weighed(red - luma, green - luma, blue - luma);
}

std::uint32_t packed(Colour colour) {
  return kOpaque | colour.red << 16 | colour.green << 8 | colour.blue;
}

std::uint32_t shaded(std::uint32_t pixel, Colour tint, std::uint8_t opacity) {
  const auto times = [](std::uint32_t channel, std::uint32_t factor) {
    return channel * factor / 255;
  };
  return times(pixel >> 24, opacity) << 24 | times((pixel >> 16) & 0xff, tint.red) << 16 |
         times((pixel >> 8) & 0xff, tint.green) << 8 | times(pixel & 0xff, tint.blue);
}

std::uint32_t* rowOf(const SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                          y * surface.pitch);
}

}  // namespace

std::uint32_t ColourLimiter::limited(std::uint32_t pixel, Point at) {
  const int order = kOrder[at.y & 1][at.x & 1];
  // The stipple takes the places that a dither leaves to its first colour first, so that a faint
  // picture shows in its main colours.
  const int shown = static_cast<int>(((pixel >> 24) * kShares + 127) / 255);
  if (order < kShares - shown) return 0;
  const Mix& mix = mixFor(pixel & 0xffffff);
  return order < mix.share ? mix.second : mix.first;
}

void ColourLimiter::limit(const SDL_Surface& from, const Box& part, SDL_Surface& to, Colour tint,
                          std::uint8_t opacity) {
  const bool plain = tint == kWhite && opacity == SDL_ALPHA_OPAQUE;
  for (int y = 0; y < part.height; ++y) {
    const std::uint32_t* source = rowOf(from, part.top + y) + part.left;
    std::uint32_t* target = rowOf(to, y);
    for (int x = 0; x < part.width; ++x) {
      const std::uint32_t pixel = plain ? source[x] : shaded(source[x], tint, opacity);
      target[x] = limited(pixel, {part.left + x, part.top + y});
    }
  }
}

void ColourLimiter::fill(SDL_Surface& to, Size size, Point corner, Colour colour,
                         std::uint8_t opacity) {
  const std::uint32_t pixel = shaded(packed(colour), kWhite, opacity);
  for (int y = 0; y < size.height; ++y) {
    std::uint32_t* target = rowOf(to, y);
    for (int x = 0; x < size.width; ++x) target[x] = limited(pixel, corner + Point{x, y});
  }
}

std::pair<Colour, bool> ColourLimiter::mostOf(Colour colour) {
  const Mix& mix = mixFor(packed(colour) & 0xffffff);
  const auto channel = [&](int shift) { return static_cast<std::uint8_t>(mix.first >> shift); };
  return {{channel(16), channel(8), channel(0)}, mix.share == 0};
}

const ColourLimiter::Mix& ColourLimiter::mixFor(std::uint32_t colour) {
  if (lastMix_ && colour == lastColour_) return *lastMix_;
  auto found = mixes_.find(colour);
  if (found == mixes_.end()) found = mixes_.emplace(colour, bestMix(colour)).first;
  lastColour_ = colour;
  lastMix_ = &found->second;
  return found->second;
}

ColourLimiter::Mix ColourLimiter::bestMix(std::uint32_t colour) const {
  const auto& inks = palette_.colours;
  for (const Colour ink : inks) {
    if (packed(ink) == (kOpaque | colour)) return {packed(ink), packed(ink), 0};
  }
  // A dim palette's brightest colour stands for white, so every other colour is dimmed as far.
  double brightest = 0;
  for (const Colour ink : inks) {
    const Rgb rgb = Rgb::of(packed(ink));
    brightest = std::max(brightest, lumaOf(rgb.red, rgb.green, rgb.blue));
  }
  const Rgb full = Rgb::of(colour);
  const Rgb wanted{full.red * brightest, full.green * brightest, full.blue * brightest};
  Mix best;
  double least = std::numeric_limits<double>::infinity();
  for (const Colour ink : inks) {
    const double error = difference(wanted, Rgb::of(packed(ink)));
    if (error < least) {
      least = error;
      best = {packed(ink), packed(ink), 0};
    }
  }
  for (std::size_t one = 0; one < inks.size(); ++one) {
    for (std::size_t other = one + 1; other < inks.size(); ++other) {
      const Rgb first = Rgb::of(packed(inks[one]));
      const Rgb second = Rgb::of(packed(inks[other]));
      const double penalty =
          difference(first, second) * kDitherPenalty + clash(first, second) * kClashPenalty;
      for (int share = 1; share < kShares; ++share) {
        const Rgb mixed = first.towards(second, static_cast<double>(share) / kShares);
        const double error = difference(wanted, mixed) + penalty;
        if (error >= least) continue;
        least = error;
        best = share * 2 <= kShares ? Mix{packed(inks[one]), packed(inks[other]), share}
                                    : Mix{packed(inks[other]), packed(inks[one]), kShares - share};
      }
    }
  }
  return best;
}

}  // namespace kablumers
