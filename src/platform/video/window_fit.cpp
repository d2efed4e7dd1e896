/*
 * Fits a canvas into a window by its aspect, and maps window points back through the same box.
 */
#include "platform/video/window_fit.h"

namespace kablumers {
namespace {

Size largestInside(Size shape, Size space) {
  // Cross-multiplied to avoid fractions: 320x200 in 1000x600 compares 200000 with 192000, so the
  // height binds and gives 960x600.
  const bool widthBinds = space.width * shape.height <= space.height * shape.width;
  const Size size = widthBinds ? Size{space.width, space.width * shape.height / shape.width}
                               : Size{space.height * shape.width / shape.height, space.height};
  // At least 1, since toCanvas divides by both.
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

}  // namespace

Box WindowFit::picture() const {
  const Size size = largestInside(display.shownSize(), window);
  return Box::at({(window.width - size.width) / 2, (window.height - size.height) / 2}, size);
}

Point WindowFit::toCanvas(Point windowPoint) const {
  const Box box = picture();
  const Size shown = display.shownSize();
  // Counted in half pixels, so that the middle of the window's pixel decides.
  const Point halves = (windowPoint - box.corner()) * 2 + Point{1, 1};
  // One pixel left of the picture is -1 half, which floors to -1; plain division would give 0,
  // inside the canvas.
  return display.toCanvas({floorDiv(halves.x * shown.width, 2 * box.width),
                           floorDiv(halves.y * shown.height, 2 * box.height)});
}

Size windowSizeFor(Size shown, Size desktop) {
  constexpr int kPercentOfDesktop = 90;
  const Size largest = largestInside(
      shown, {desktop.width * kPercentOfDesktop / 100, desktop.height * kPercentOfDesktop / 100});
  // On a 1920x1080 desktop, 320x200 may reach 1555x972, so it goes in 4 times: 1280x800.
  const int times = largest.width / shown.width;
  return times > 0 ? Size{shown.width * times, shown.height * times} : largest;
}

}  // namespace kablumers
