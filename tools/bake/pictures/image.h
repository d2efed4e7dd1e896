#pragma once

#include <cstdint>
#include <vector>

namespace kablumers::bake {

constexpr int kOpaque = 255;

/// Straight (not premultiplied) RGBA.
struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Colour&) const = default;
};

constexpr Colour kWhite{kOpaque, kOpaque, kOpaque, kOpaque};

/// The colour with its alpha multiplied by `share` / kOpaque.
Colour faded(Colour colour, int share);
/// The colour at `along` (0 to 1) of the way from one to the other.
Colour between(Colour from, Colour to, double along);

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

/// How a new pixel meets the one that is there.
enum class Mode { kOver, kInside, kBehind, kErase, kReplace };

class Image {
 public:
  Image() = default;
  Image(int width, int height, Colour colour = {});
  bool operator==(const Image&) const = default;

  int width() const { return width_; }
  int height() const { return height_; }
  Box box() const { return {0, 0, width_, height_}; }
  std::vector<Colour>& pixels() { return pixels_; }
  const std::vector<Colour>& pixels() const { return pixels_; }

  Colour& at(int x, int y) { return pixels_[y * width_ + x]; }
  Colour at(int x, int y) const { return pixels_[y * width_ + x]; }
  /// Transparent beyond the edges.
  Colour atOrClear(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? at(x, y) : Colour{};
  }
  /// The image repeats beyond the edges.
  Colour atWrapped(int x, int y) const {
    return at((x % width_ + width_) % width_, (y % height_ + height_) % height_);
  }

  /// The smallest box that holds every visible pixel; empty for a blank image.
  Box visibleBox() const;
  void draw(const Image& source, int left, int top, Mode mode = Mode::kOver, int alpha = kOpaque);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Colour> pixels_;
};

/// An image whose pixel (x, y) is `colourAt(x, y)`.
template <typename Function>
Image generate(int width, int height, Function colourAt) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.at(x, y) = colourAt(x, y);
  }
  return image;
}

}  // namespace kablumers::bake
