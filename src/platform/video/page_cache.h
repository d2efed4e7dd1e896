#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "engine/content.h"
#include "platform/video/texture.h"

namespace kablumers {

/// The pages of the baked pictures as textures: loaded when first drawn, dropped when long unused.
class PageCache {
 public:
  PageCache(const Content& content, SDL_Renderer* renderer)
      : content_(content), renderer_(renderer) {}

  /// A page as it was baked, or turned a quarter clockwise. Throws if its file cannot be read.
  const Texture& page(int number, bool turned);
  /// A part of a page at another size; it lasts until the next call. SDL could magnify as it draws,
  /// but slowly, and it moves the pixel grid of a picture that it has to clip.
  const Texture& magnified(const Texture& page, const Box& part, Size size);
  void endFrame();

 private:
  struct Page {
    Texture texture;
    std::int64_t lastUse = 0;
  };

  Texture load(const std::string& path, bool turned) const;

  const Content& content_;
  SDL_Renderer* renderer_;
  std::map<std::pair<int, bool>, Page> pages_;
  std::optional<Texture> magnified_;
  std::int64_t frame_ = 0;
};

}  // namespace kablumers
