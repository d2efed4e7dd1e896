#pragma once

#include <span>

#include "engine/colour.h"

namespace kablumers {

/// The only colours that a look of few colours shows. Any other is shown as the nearest of them,
/// or as a dither of two where that comes nearer.
struct Palette {
  std::span<const Colour> colours;
};

}  // namespace kablumers
