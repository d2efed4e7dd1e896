#pragma once

#include <string>
#include <vector>

#include "pictures/library.h"
#include "pictures/page_packer.h"

namespace kablumers::bake {

/// What the game loads: the pages, and the text of pictures.txt.
struct Atlas {
  std::vector<Page> pages;
  std::string index;
};

/// Makes everything in the library, so that a fault in an unused part shows too.
Atlas bakeAtlas(Library& library);
void writeAtlas(const Atlas& atlas, const std::string& assetsFolder);

}  // namespace kablumers::bake
