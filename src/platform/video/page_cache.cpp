/*
 * Loads pages from their PNG files into textures on first use, keeps them between frames and makes
 * the scaled or palette-limited copies that drawing needs. page() stamps its entry with the
 * current frame number, and the stalest stamp goes first, in makeRoomFor() before a load and in
 * endFrame() after the frame. Both spare a page used in the current frame, so a reference from
 * page() outlasts it, while the copies sit in scratch textures that later calls overwrite.
 */
#include "platform/video/page_cache.h"

#include <SDL.h>

#include <algorithm>

#include "platform/video/bitmap.h"
#include "platform/video/png_file.h"
#include "platform/video/sdl_rect.h"

namespace kablumers {
namespace {

constexpr int kFramesKept = 120;
/// Beyond this, pages that the last frame did not need go early: about two of the whole window. The
/// title's guide runs through more pages than that and reads one again every sixteen steps, which
/// costs far less time than holding them all would cost memory.
constexpr int kPixelsKept = 2'000'000;

// The last upright row becomes the first column: a page 3 wide and 2 high turns into one 2 wide
// and 3 high, whose top left pixel comes from row 1, column 0. Rows are stepped by width, not
// pitch, so the surface must have no padding.
void turnInto(const Bitmap& upright, SDL_Surface& turned) {
  for (int y = 0; y < turned.h; ++y) {
    auto* pixels = static_cast<std::uint32_t*>(turned.pixels) + y * turned.w;
    for (int x = 0; x < turned.w; ++x) pixels[x] = upright.row(turned.w - 1 - x)[y];
  }
}

}  // namespace

const Texture& PageCache::page(int number, bool turned, const Palette* palette) {
  const std::tuple key{number, turned, palette};
  auto found = pages_.find(key);
  if (found == pages_.end()) {
    const std::string path = content_.pagePath(number);
    makeRoomFor(PngReader(path).size());
    Texture texture = load(path, turned);
    if (palette) {
      const auto pixels = texture.pixels();
      limiter(*palette).limit(*pixels, Box::at({}, texture.size()), *pixels, kWhite,
                              SDL_ALPHA_OPAQUE);
    }
    found = pages_.try_emplace(key, Page{std::move(texture)}).first;
  }
  found->second.lastUse = frame_;
  return found->second.texture;
}

Texture PageCache::load(const std::string& path, bool turned) const {
  PngReader file(path);
  Texture page(renderer_, turned ? Size{file.size().height, file.size().width} : file.size());
  turned ? turnInto(Bitmap::load(path), *page.pixels()) : file.decodeInto(*page.pixels());
  return page;
}

const Texture& PageCache::magnified(const Texture& page, const Box& part, Size size) {
  if (!magnified_ || magnified_->size() != size) magnified_.emplace(renderer_, size);
  const SDL_Rect from = toSdl(part);
  SDL_SoftStretch(page.pixels().get(), &from, magnified_->pixels().get(), nullptr);
  return *magnified_;
}

const Texture& PageCache::limited(const Texture& page, const Box& part, const Palette& palette,
                                  Colour tint, std::uint8_t opacity) {
  Texture& result = limitedScratch(part.size());
  limiter(palette).limit(*page.pixels(), part, *result.pixels(), tint, opacity);
  return result;
}

const Texture& PageCache::filled(Size size, Point corner, const Palette& palette, Colour colour,
                                 std::uint8_t opacity) {
  Texture& result = limitedScratch(size);
  limiter(palette).fill(*result.pixels(), size, corner, colour, opacity);
  return result;
}

// Keyed by the palette's address, as pages_ is, so a palette must keep its place and its colours
// while the cache is in use.
ColourLimiter& PageCache::limiter(const Palette& palette) {
  return limiters_.try_emplace(&palette, palette).first->second;
}

// limited() and filled() share this texture, so either call ends the other's result. Each side
// grows by itself: 100 by 20, then 30 by 50, gives 100 by 50.
Texture& PageCache::limitedScratch(Size size) {
  const Size kept = limited_ ? limited_->size() : Size();
  if (size.width > kept.width || size.height > kept.height) {
    limited_.emplace(renderer_,
                     Size{std::max(size.width, kept.width), std::max(size.height, kept.height)});
  }
  return *limited_;
}

int PageCache::heldPixels() const {
  int pixels = 0;
  for (const auto& [key, page] : pages_) {
    pixels += page.texture.size().width * page.texture.size().height;
  }
  return pixels;
}

void PageCache::makeRoomFor(Size size) {
  while (!pages_.empty() && heldPixels() + size.width * size.height > kPixelsKept) {
    const auto stalest =
        std::ranges::min_element(pages_, {}, [](const auto& kept) { return kept.second.lastUse; });
    // If even the stalest page belongs to this frame, all do, and the limit gives way.
    if (stalest->second.lastUse == frame_) return;
    pages_.erase(stalest);
  }
}

void PageCache::endFrame() {
  while (!pages_.empty()) {
    const int pixels = heldPixels();
    const auto stalest =
        std::ranges::min_element(pages_, {}, [](const auto& kept) { return kept.second.lastUse; });
    // Pages go early only until the total fits. After that age decides: one last used in frame 10
    // goes at the end of frame 131.
    if (frame_ - stalest->second.lastUse <= (pixels > kPixelsKept ? 0 : kFramesKept)) break;
    pages_.erase(stalest);
  }
  ++frame_;
}

}  // namespace kablumers
