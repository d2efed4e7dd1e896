#pragma once

#include "engine/display.h"

namespace kablumers {

/// A display's canvas in a real window: as large as its aspect allows, and centred.
struct WindowFit {
  Display display;
  Size window;

  /// The part of the window that shows the canvas.
  Box picture() const;
  /// A point beside the picture gives one outside the canvas.
  Point toCanvas(Point windowPoint) const;

  bool operator==(const WindowFit&) const = default;
};

/// A window for a canvas of size `shown` that leaves room on the desktop: a whole multiple of it,
/// or less than its full size where that is too much.
Size windowSizeFor(Size shown, Size desktop);

}  // namespace kablumers
