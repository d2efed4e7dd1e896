#pragma once

#include "pictures/image.h"

namespace kablumers::bake {

Image mirrored(const Image& image);
Image flipped(const Image& image);
/// Turned clockwise; a negative number of quarters turns the other way.
Image turned(Image image, int quarters);
Image scaled(const Image& image, int factorX, int factorY);
/// Each pixel is the mean of a square of `factor` by `factor` pixels.
Image shrunk(const Image& image, int factor);
/// The box may reach beyond the image.
Image cropped(const Image& image, Box box);
/// The side of the largest squares of one colour, up to `most`, that tile the whole image from its
/// top left corner: 2 for a picture drawn at twice its size.
int blockSide(const Image& image, int most);
/// One pixel of each square of that side.
Image unblocked(const Image& image, int side);
Image blurred(const Image& image, int radius);

}  // namespace kablumers::bake
