#pragma once

#include <string>

#include "pictures/canvas.h"

namespace kablumers::bake {

/// Gives the visible pixels of `mask` the paint that `word` describes: a colour, a gradient, a
/// dithered mix or a pattern. A gradient spans the visible pixels. (`left`, `top`) is the mask's
/// place in the frame, which keeps the dither and the patterns of neighbouring shapes in step.
Image painted(Image mask, int left, int top, const std::string& word, Stroke& stroke);

}  // namespace kablumers::bake
