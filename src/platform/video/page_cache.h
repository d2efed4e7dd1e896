#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/content.h"
#include "platform/sdl_handle.h"

namespace kablumers {

/// The pages of the baked pictures as textures: loaded when first drawn, dropped when long unused.
class PageCache {
 public:
  struct Page {
    SdlHandle<SDL_Texture> texture;
    Size size;
    std::int64_t lastUse = 0;
  };

  PageCache(const Content& content, SDL_Renderer* renderer)
      : content_(content), renderer_(renderer) {}

  /// A page as it was baked, or turned a quarter clockwise. Throws if its file cannot be read.
  const Page& page(int number, bool turned);
  void endFrame();

 private:
  const Content& content_;
  SDL_Renderer* renderer_;
  std::map<std::pair<int, bool>, Page> pages_;
  std::int64_t frame_ = 0;
};

}  // namespace kablumers
