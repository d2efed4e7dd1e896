#pragma once

#include <vector>

#include "pictures/source.h"

namespace kablumers::bake {

/// Writes out every `use`, `for`, `if`, `set` and `$variable`, leaving plain definitions.
void expandRecipes(std::vector<SourceFile>& files);

}  // namespace kablumers::bake
