/*
 * Declares writing an image out to the path given.
 */
#pragma once

#include <string>

#include "pictures/image.h"

namespace kablumers::bake {

void writePng(const Image& image, const std::string& path);

}  // namespace kablumers::bake
