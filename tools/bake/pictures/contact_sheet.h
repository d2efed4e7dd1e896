#pragma once

#include <string>
#include <vector>

#include "pictures/library.h"

namespace kablumers::bake {

struct SheetStyle {
  int zoom = 1;
  int width = 0;  ///< Rows are broken at this width.
  Colour background;
};

/// The pictures, parts and fonts whose name or source file matches one of the shell patterns, each
/// under its name. Frames that repeat are shown once.
Image contactSheet(Library& library, const std::vector<std::string>& patterns,
                   const SheetStyle& style);

}  // namespace kablumers::bake
