#pragma once

#include <map>
#include <string>
#include <vector>

#include "pictures/image.h"
#include "pictures/source.h"

namespace kablumers::bake {

/// Colours by name. Those with a name of one character can be used in grids.
using Palette = std::map<std::string, Colour>;

/// Reads a name of the palette, "clear", RRGGBB or RRGGBBAA.
Colour parseColour(const std::string& word, const Palette& palette);

/// Reads the rows of a pixel grid. Blanks part drawings that stand side by side, and a row of
/// "-" alone begins a further line of drawings.
std::vector<Image> parseGrid(const std::vector<Line>& rows, const Palette& palette);

}  // namespace kablumers::bake
