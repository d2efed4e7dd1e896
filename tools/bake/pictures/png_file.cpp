/*
 * Writes an image as an RGBA PNG through libpng's simplified interface and throws with the path
 * and libpng's message if that fails.
 */
#include "pictures/png_file.h"

#include <png.h>

#include <stdexcept>

namespace kablumers::bake {

void writePng(const Image& image, const std::string& path) {
  png_image header{};
  header.version = PNG_IMAGE_VERSION;
  header.width = image.width();
  header.height = image.height();
  header.format = PNG_FORMAT_RGBA;
  header.flags = PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 tells libpng that rows are tightly packed, as they are in Image.
  if (png_image_write_to_file(&header, path.c_str(), 0, image.pixels().data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + path + ": " + header.message);
  }
}

}  // namespace kablumers::bake
