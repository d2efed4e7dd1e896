/*
 * Turns SDL's mouse and finger events into calls on the input latch, with the held left button
 * acting as one more finger. The event type picks the handler, and other types are ignored.
 * Positions pass through the window fit, so the latch gets canvas points.
 */
#include "platform/input/pointers.h"

#include <SDL.h>

#include <limits>

namespace kablumers {
namespace {

// The mouse's own id among the fingers, so that its touch can be held beside theirs.
constexpr auto kMouse = std::numeric_limits<InputLatch::FingerId>::min();

void handleMotion(const SDL_MouseMotionEvent& motion, const WindowFit& fit, InputLatch& latch) {
  if (motion.which == SDL_TOUCH_MOUSEID) return;
  const Point at = fit.toCanvas({motion.x, motion.y});
  motion.state& SDL_BUTTON_LMASK ? latch.touch(kMouse, at) : latch.hover(at);
}

void handleButton(const SDL_MouseButtonEvent& button, const WindowFit& fit, InputLatch& latch) {
  if (button.which == SDL_TOUCH_MOUSEID) return;
  const Point at = fit.toCanvas({button.x, button.y});
  const bool down = button.state == SDL_PRESSED;
  latch.hover(at);
  if (button.button == SDL_BUTTON_LEFT) down ? latch.touch(kMouse, at) : latch.lift(kMouse);
  if (button.button == SDL_BUTTON_RIGHT) latch.setRightButton(down);
}

void handleFinger(const SDL_TouchFingerEvent& finger, const WindowFit& fit, InputLatch& latch) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  // A lift needs no position, so it leaves before the conversion.
  if (finger.type == SDL_FINGERUP) return latch.lift(finger.fingerId);
  // SDL gives finger positions as fractions of the window: 0.5 across a width of 800 is 400.
  latch.touch(finger.fingerId, fit.toCanvas(pixelAt(double{finger.x} * fit.window.width,
                                                    double{finger.y} * fit.window.height)));
}

}  // namespace

void handlePointerEvent(const SDL_Event& event, const WindowFit& fit, InputLatch& latch) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return handleMotion(event.motion, fit, latch);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button, fit, latch);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger, fit, latch);
    default: return;
  }
}

}  // namespace kablumers
