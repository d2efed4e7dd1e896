/*
 * Wraps a 32-bit SDL surface that is made blank, loaded from a PNG file or put together from a
 * picture's cutouts. Loading and assembly both start from a clear surface with alpha and fill it
 * in place.
 */
#include "platform/video/bitmap.h"

#include <SDL.h>

#include <filesystem>
#include <map>

#include "platform/video/png_file.h"
#include "platform/video/sdl_rect.h"

namespace kablumers {

Bitmap::Bitmap(Size size, Alpha alpha)
    : Bitmap(owned(SDL_CreateRGBSurfaceWithFormat(
                       0, size.width, size.height, 32,
                       alpha == Alpha::used ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888),
                   "make a picture")) {}

Bitmap Bitmap::load(const std::string& path) {
  PngReader file(path);
  Bitmap bitmap(file.size(), Alpha::used);
  file.decodeInto(*bitmap.surface());
  return bitmap;
}

Bitmap Bitmap::ofPicture(const Content& content, const Picture& picture) {
  Bitmap strip({picture.size.width * picture.frameCount(), picture.size.height}, Alpha::used);
  std::map<int, Bitmap> pages;
  for (int index = 0; index < picture.frameCount(); ++index) {
    const Cutout& frame = picture.frames[index];
    // An empty frame keeps its place in the strip, which stays clear there.
    if (frame.source.empty()) continue;
    // Frames may share a page, so each is decoded once and kept until the strip is done.
    if (!pages.contains(frame.page)) pages.emplace(frame.page, load(content.pagePath(frame.page)));
    SDL_Surface* page = pages.at(frame.page).surface();
    const SDL_Rect from = toSdl(frame.source);
    // With frames 32 wide, frame 2 with an offset of 3 starts at 2 * 32 + 3 = 67.
    SDL_Rect to =
        toSdl(Box::at({index * picture.size.width + frame.offset.x, frame.offset.y}, frame.size()));
    // Copies alpha as it is; blending onto the clear strip would darken part-clear pixels.
    SDL_SetSurfaceBlendMode(page, SDL_BLENDMODE_NONE);
    // By a whole factor, SDL's nearest-pixel scaling repeats each pixel exactly.
    SDL_BlitScaled(page, &from, strip.surface(), &to);
  }
  return strip;
}

void Bitmap::save(const std::string& path) const {
  // With an error code the call does not throw, so the write is tried in any case.
  std::error_code reportedBelow;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBelow);
  // The conversion gives a bitmap without alpha opaque pixels.
  writePng(
      *owned(SDL_ConvertSurfaceFormat(surface(), SDL_PIXELFORMAT_ARGB8888, 0), "write " + path),
      path);
}

Size Bitmap::size() const { return {surface_->w, surface_->h}; }

std::uint32_t* Bitmap::row(int y) {
  // Stepping by width relies on rows without padding, as SDL lays out 32-bit surfaces that it
  // allocates.
  return static_cast<std::uint32_t*>(surface_->pixels) + y * surface_->w;
}

const std::uint32_t* Bitmap::row(int y) const {
  return static_cast<const std::uint32_t*>(surface_->pixels) + y * surface_->w;
}

}  // namespace kablumers
