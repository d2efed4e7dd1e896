/*
 * Blends straight-alpha colours and gives images their size limits, visible bounds and drawing.
 * draw clips the source to the target and passes its visible pixels to combine, which picks the
 * rule for the mode; the rules rest on weigh and faded. Both of these return all zeros when the
 * alpha comes out as 0, so invisible results compare equal whatever colour they had.
 */
#include "pictures/image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kablumers::bake {
namespace {

constexpr int kLargestSide = 16384;

std::uint8_t byte(int value) { return static_cast<std::uint8_t>(value); }

/// The weighted mean of two colours' channels, with the given alpha.
Colour weigh(Colour one, int oneWeight, Colour other, int otherWeight, int alpha) {
  const int total = oneWeight + otherWeight;
  if (total == 0 || alpha == 0) return {};
  const auto mean = [&](int a, int b) {
    return byte((a * oneWeight + b * otherWeight + total / 2) / total);
  };
  return {mean(one.r, other.r), mean(one.g, other.g), mean(one.b, other.b), byte(alpha)};
}

Colour over(Colour top, Colour bottom) {
  if (top.a == kOpaque || bottom.a == 0) return top;
  if (top.a == 0) return bottom;
  // The bottom shows only through what the top leaves open: two alphas of 128 give 64 showing and
  // 192 in all.
  const int showing = faded(bottom, kOpaque - top.a).a;
  return weigh(top, top.a, bottom, showing, top.a + showing);
}

Colour combine(Colour fresh, Colour old, Mode mode) {
  switch (mode) {
    case Mode::kOver: return over(fresh, old);
    // The old alpha is kept, so the fresh colour cannot spread beyond what is already visible.
    case Mode::kInside: return weigh(fresh, fresh.a, old, kOpaque - fresh.a, old.a);
    case Mode::kBehind: return over(old, fresh);
    case Mode::kErase: return faded(old, kOpaque - fresh.a);
    case Mode::kReplace: return fresh;
  }
  return fresh;
}

}  // namespace

Colour faded(Colour colour, int share) {
  colour.a = byte((colour.a * share + kOpaque / 2) / kOpaque);
  return colour.a == 0 ? Colour{} : colour;
}

Colour between(Colour from, Colour to, double along) {
  const int share = static_cast<int>(std::lround(along * kOpaque));
  // Weighting by alpha keeps a clear end from tinting the mix: halfway from opaque red to clear is
  // still pure red, with alpha 127.
  const int fromWeight = from.a * (kOpaque - share);
  const int toWeight = to.a * share;
  return weigh(from, fromWeight, to, toWeight, (fromWeight + toWeight) / kOpaque);
}

Image::Image(int width, int height, Colour colour) : width_(width), height_(height) {
  if (std::min(width, height) < 0 || std::max(width, height) > kLargestSide) {
    throw std::invalid_argument("impossible size");
  }
  pixels_.assign(static_cast<std::size_t>(width) * height, colour);
}

Box Image::visibleBox() const {
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  // A visible pixel makes `right` at least 1, so 0 can only mean that none was found.
  return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

void Image::draw(const Image& source, int left, int top, Mode mode, int alpha) {
  const int right = std::min(width_, left + source.width_);
  const int bottom = std::min(height_, top + source.height_);
  for (int y = std::max(0, top); y < bottom; ++y) {
    for (int x = std::max(0, left); x < right; ++x) {
      const Colour fresh = source.at(x - left, y - top);
      // Clear source pixels are skipped in every mode, so even kReplace leaves the target as it
      // was beneath them.
      if (fresh.a == 0) continue;
      at(x, y) = combine(alpha == kOpaque ? fresh : faded(fresh, alpha), at(x, y), mode);
    }
  }
}

}  // namespace kablumers::bake
