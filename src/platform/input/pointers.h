#pragma once

#include "engine/input_latch.h"
#include "platform/video/window_fit.h"

union SDL_Event;

namespace kablumers {

/// Passes a mouse or finger event on in canvas pixels. The mouse events that SDL makes up for a
/// finger, and the other way round, are dropped.
void handlePointerEvent(const SDL_Event& event, const WindowFit& fit, InputLatch& latch);

}  // namespace kablumers
