#include "platform/video/page_cache.h"

#include <SDL.h>

#include "platform/video/bitmap.h"

namespace kablumers {

const PageCache::Page& PageCache::page(int number, bool turned) {
  Page& page = pages_[{number, turned}];
  page.lastUse = frame_;
  if (!page.texture) {
    Bitmap pixels = Bitmap::load(content_.pagePath(number));
    if (turned) pixels = pixels.turned();
    page.size = pixels.size();
    page.texture = owned(SDL_CreateTextureFromSurface(renderer_, pixels.surface()), "load a page");
  }
  return page;
}

void PageCache::endFrame() {
  constexpr int kFramesKept = 120;
  ++frame_;
  std::erase_if(pages_,
                [&](const auto& kept) { return frame_ - kept.second.lastUse > kFramesKept; });
}

}  // namespace kablumers
