#pragma once

#include <cstdint>
#include <string>

#include "engine/content.h"
#include "platform/sdl_handle.h"

namespace kablumers {

/// Pixels in memory, each 0xAARRGGBB.
class Bitmap {
 public:
  enum class Alpha { ignored, used };

  /// All black, or all clear. This and the file functions throw std::runtime_error.
  Bitmap(Size size, Alpha alpha);
  static Bitmap load(const std::string& path);
  /// A picture's frames, side by side.
  static Bitmap ofPicture(const Content& content, const Picture& picture);

  /// Writes a PNG file, making its folder if need be.
  void save(const std::string& path) const;

  Size size() const;
  std::uint32_t* row(int y);
  const std::uint32_t* row(int y) const;
  SDL_Surface* surface() const { return surface_.get(); }

 private:
  explicit Bitmap(SdlHandle<SDL_Surface> surface) : surface_(std::move(surface)) {}

  SdlHandle<SDL_Surface> surface_;
};

}  // namespace kablumers
