/*
 * Reads and writes PNG files through libpng's simplified interface, straight from and to the
 * pixels of SDL surfaces. A PngReader opens its file when made, which is enough for size(), and
 * decodes only in decodeInto(); failures are thrown with the path.
 */
#include "platform/video/png_file.h"

#include <SDL_surface.h>
#include <png.h>

#include <bit>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace kablumers {
namespace {

constexpr png_uint_32 kByteOrder =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

void check(int succeeded, const png_image& image, const std::string& action) {
  if (!succeeded) throw std::runtime_error("cannot " + action + ": " + image.message);
}

}  // namespace

// If the PngReader constructor throws, its own destructor does not run but decoder_ is still
// destroyed, so libpng's state is freed here in that case too.
struct PngReader::Decoder {
  ~Decoder() { png_image_free(&image); }
  png_image image{.version = PNG_IMAGE_VERSION};
};

PngReader::PngReader(std::string path)
    : path_(std::move(path)), decoder_(std::make_unique<Decoder>()) {
  png_image& image = decoder_->image;
  check(png_image_begin_read_from_file(&image, path_.c_str()), image, "read " + path_);
}

PngReader::~PngReader() = default;

Size PngReader::size() const {
  return {static_cast<int>(decoder_->image.width), static_cast<int>(decoder_->image.height)};
}

void PngReader::decodeInto(SDL_Surface& surface) {
  png_image& image = decoder_->image;
  image.format = kByteOrder;
  // libpng counts the stride in components, which are one byte each in this format, so SDL's pitch
  // fits as it is.
  check(png_image_finish_read(&image, nullptr, surface.pixels, surface.pitch, nullptr), image,
        "read " + path_);
}

void writePng(const SDL_Surface& surface, const std::string& path) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(surface.w),
                  .height = static_cast<png_uint_32>(surface.h),
                  .format = kByteOrder};
  // In memory first: libpng's own file writer deletes whatever it has failed to write to.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(length, '\0');
  // The length goes in as the room there is and comes back as the bytes used, to which the string
  // is then cut.
  check(png_image_write_to_memory(&image, png.data(), &length, 0, surface.pixels, surface.pitch,
                                  nullptr),
        image, "write " + path);
  png.resize(length);
  // Flushed within the test, so that a write that fails late is still noticed.
  if (!(std::ofstream(path, std::ios::binary) << png << std::flush)) {
    throw std::system_error(errno, std::generic_category(), "cannot write " + path);
  }
}

}  // namespace kablumers
