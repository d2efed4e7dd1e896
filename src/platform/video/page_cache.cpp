#include "platform/video/page_cache.h"

#include <SDL.h>

#include "platform/video/bitmap.h"
#include "platform/video/png_file.h"
#include "platform/video/sdl_rect.h"

namespace kablumers {
namespace {

constexpr int kFramesKept = 120;
/// Beyond this, pages that the last frame did not need go early: about three of the whole window.
constexpr int kPixelsKept = 3'000'000;

void turnInto(const Bitmap& upright, SDL_Surface& turned) {
  for (int y = 0; y < turned.h; ++y) {
    auto* pixels = static_cast<std::uint32_t*>(turned.pixels) + y * turned.w;
    for (int x = 0; x < turned.w; ++x) pixels[x] = upright.row(turned.w - 1 - x)[y];
  }
}

}  // namespace

const Texture& PageCache::page(int number, bool turned) {
  auto found = pages_.find({number, turned});
  if (found == pages_.end()) {
    found =
        pages_.try_emplace({number, turned}, Page{load(content_.pagePath(number), turned)}).first;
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

void PageCache::endFrame() {
  while (!pages_.empty()) {
    int pixels = 0;
    for (const auto& [key, page] : pages_)
      pixels += page.texture.size().width * page.texture.size().height;
    const auto stalest =
        std::ranges::min_element(pages_, {}, [](const auto& kept) { return kept.second.lastUse; });
    if (frame_ - stalest->second.lastUse <= (pixels > kPixelsKept ? 0 : kFramesKept)) break;
    pages_.erase(stalest);
  }
  ++frame_;
}

}  // namespace kablumers
