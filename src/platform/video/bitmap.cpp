#include "platform/video/bitmap.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/video/sdl_rect.h"

namespace kablumers {
namespace {

/// In memory, because SDL_image takes a failed write to a file for a success.
std::string encodePng(SDL_Surface* surface) {
  constexpr int kRoomForHeaders = 4096;
  std::string png(2 * surface->pitch * surface->h + kRoomForHeaders, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())), &SDL_RWclose);
  if (IMG_SavePNG_RW(surface, stream.get(), /*freedst=*/0) != 0) failTo("make a PNG file");
  png.resize(SDL_RWtell(stream.get()));
  return png;
}

}  // namespace

Bitmap::Bitmap(Size size, Alpha alpha)
    : Bitmap(owned(SDL_CreateRGBSurfaceWithFormat(
                       0, size.width, size.height, 32,
                       alpha == Alpha::used ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888),
                   "make a picture")) {}

Bitmap Bitmap::load(const std::string& path) {
  const auto file = owned(IMG_Load(path.c_str()), "read " + path);
  return Bitmap(
      owned(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), "read " + path));
}

Bitmap Bitmap::ofPicture(const Content& content, const Picture& picture) {
  Bitmap strip({picture.size.width * picture.frameCount(), picture.size.height}, Alpha::used);
  std::map<int, Bitmap> pages;
  for (int index = 0; index < picture.frameCount(); ++index) {
    const Cutout& frame = picture.frames[index];
    if (frame.source.empty()) continue;
    if (!pages.contains(frame.page)) pages.emplace(frame.page, load(content.pagePath(frame.page)));
    SDL_Surface* page = pages.at(frame.page).surface();
    const SDL_Rect from = toSdl(frame.source);
    SDL_Rect to{index * picture.size.width + frame.offset.x, frame.offset.y};
    SDL_SetSurfaceBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(page, &from, strip.surface(), &to);
  }
  return strip;
}

void Bitmap::save(const std::string& path) const {
  const std::string png = encodePng(surface());
  std::error_code reportedBelow;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBelow);
  if (!(std::ofstream(path, std::ios::binary) << png << std::flush)) {
    throw std::system_error(errno, std::generic_category(), "cannot write " + path);
  }
}

Bitmap Bitmap::turned() const {
  const auto [width, height] = size();
  Bitmap result({height, width}, Alpha::used);
  for (int y = 0; y < width; ++y) {
    std::uint32_t* pixels = result.row(y);
    for (int x = 0; x < height; ++x) pixels[x] = row(height - 1 - x)[y];
  }
  return result;
}

Size Bitmap::size() const { return {surface_->w, surface_->h}; }

std::uint32_t* Bitmap::row(int y) {
  return static_cast<std::uint32_t*>(surface_->pixels) + y * surface_->w;
}

const std::uint32_t* Bitmap::row(int y) const {
  return static_cast<const std::uint32_t*>(surface_->pixels) + y * surface_->w;
}

}  // namespace kablumers
