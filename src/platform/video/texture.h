#pragma once

#include <memory>

#include "engine/geometry.h"
#include "platform/sdl_handle.h"

namespace kablumers {

/// A texture with alpha whose pixels can be reached in memory.
class Texture {
 public:
  Texture(SDL_Renderer* renderer, Size size);

  SDL_Texture* get() const { return texture_.get(); }
  Size size() const { return size_; }

  /// The pixels, each 0xAARRGGBB, for as long as the pointer is kept.
  std::shared_ptr<SDL_Surface> pixels() const;

 private:
  SdlHandle<SDL_Texture> texture_;
  Size size_;
};

}  // namespace kablumers
