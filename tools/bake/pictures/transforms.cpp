/*
 * Makes changed copies of images: mirrored, turned, resized, cropped and blurred. Most compute
 * each target pixel from the source position it comes from. Shrinking and blurring share a running
 * mean weighted by alpha, and blurring runs one transposing pass twice, which covers both
 * directions and restores the orientation.
 */
#include "pictures/transforms.h"

#include <stdexcept>

namespace kablumers::bake {
namespace {

/// Averages colours by their alpha, so that transparent pixels darken nothing.
class Mean {
 public:
  // A weight of -1 takes a colour out again, which lets the blur slide its window.
  void add(Colour colour, int weight = 1) {
    const long share = colour.a * weight;
    r_ += colour.r * share;
    g_ += colour.g * share;
    b_ += colour.b * share;
    a_ += share;
  }

  Colour over(int count) const {
    // A mean alpha below 1 becomes fully clear, which also avoids dividing by zero. One opaque red
    // pixel among four gives full red with alpha 63.
    if (a_ < count) return {};
    const auto byte = [](long value) { return static_cast<std::uint8_t>(value); };
    return {byte(r_ / a_), byte(g_ / a_), byte(b_ / a_), byte(a_ / count)};
  }

 private:
  long r_ = 0, g_ = 0, b_ = 0, a_ = 0;
};

/// Blurs the rows and writes them as columns, so that two passes blur both ways.
Image blurredAcross(const Image& image, int radius) {
  Image result(image.height(), image.width());
  for (int y = 0; y < image.height(); ++y) {
    Mean window;
    // Starts before the row to fill the window. At x it holds x - radius to x + radius, and pixels
    // beyond the image count as clear, so edges fade.
    for (int x = -radius; x < image.width(); ++x) {
      window.add(image.atOrClear(x + radius, y));
      if (x >= 0) result.at(y, x) = window.over(2 * radius + 1);
      window.add(image.atOrClear(x - radius, y), -1);
    }
  }
  return result;
}

// Throws the type that `atLine` catches, so a bad factor in a source line is reported with its
// place.
void requirePositive(int factor) {
  if (factor < 1) throw std::invalid_argument("the factor must be 1 or more");
}

}  // namespace

Image mirrored(const Image& image) {
  return generate(image.width(), image.height(),
                  [&](int x, int y) { return image.at(image.width() - 1 - x, y); });
}

Image flipped(const Image& image) {
  return generate(image.width(), image.height(),
                  [&](int x, int y) { return image.at(x, image.height() - 1 - y); });
}

Image turned(Image image, int quarters) {
  // Brings the number into 0 to 3: -1 becomes 3 clockwise quarters.
  for (int left = (quarters % 4 + 4) % 4; left > 0; --left) {
    image = generate(image.height(), image.width(),
                     [&](int x, int y) { return image.at(y, image.height() - 1 - x); });
  }
  return image;
}

Image scaled(const Image& image, int factorX, int factorY) {
  requirePositive(factorX);
  requirePositive(factorY);
  return generate(image.width() * factorX, image.height() * factorY,
                  [&](int x, int y) { return image.at(x / factorX, y / factorY); });
}

Image shrunk(const Image& image, int factor) {
  requirePositive(factor);
  // Columns and rows that do not fill a whole square are dropped: 7 wide by 2 gives 3.
  return generate(image.width() / factor, image.height() / factor, [&](int x, int y) {
    Mean mean;
    for (int i = 0; i < factor * factor; ++i) {
      mean.add(image.at(x * factor + i % factor, y * factor + i / factor));
    }
    return mean.over(factor * factor);
  });
}

Image cropped(const Image& image, Box box) {
  return generate(box.width, box.height,
                  [&](int x, int y) { return image.atOrClear(box.x + x, box.y + y); });
}

int blockSide(const Image& image, int most) {
  const auto tiledBy = [&](int side) {
    if (image.width() % side != 0 || image.height() % side != 0) return false;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Compares each pixel with the top left one of its square.
        if (image.at(x, y) != image.at(x - x % side, y - y % side)) return false;
      }
    }
    return true;
  };
  // Tries the largest side first. A 6 by 6 image of one colour with `most` 4 gives 3, since 4 does
  // not divide 6.
  for (int side = most; side > 1; --side) {
    if (tiledBy(side)) return side;
  }
  return 1;
}

// Loses nothing if `side` came from `blockSide` for the same image.
Image unblocked(const Image& image, int side) {
  return generate(image.width() / side, image.height() / side,
                  [&](int x, int y) { return image.at(x * side, y * side); });
}

Image blurred(const Image& image, int radius) {
  requirePositive(radius);
  return blurredAcross(blurredAcross(image, radius), radius);
}

}  // namespace kablumers::bake
