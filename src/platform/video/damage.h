#pragma once

#include <optional>

#include "engine/draw_list.h"

namespace kablumers {

/// The part of the shown canvas to draw anew: outside it the two frames have the same pixels.
Box damageBetween(const DrawList& before, const DrawList& after);

/// How many times a view's port is as wide and as high as its region, where both are whole numbers.
/// Only such a view can be drawn anew in part, since SDL moves the pixel grid of any other that it
/// has to clip.
std::optional<Point> wholeMagnification(const Box& port, const Box& region);

}  // namespace kablumers
