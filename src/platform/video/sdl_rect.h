/*
 * Turns the engine's boxes into SDL's rectangles, with units unchanged.
 */
#pragma once

#include <SDL_rect.h>

#include "engine/geometry.h"

namespace kablumers {

constexpr SDL_Rect toSdl(const Box& box) { return {box.left, box.top, box.width, box.height}; }

}  // namespace kablumers
