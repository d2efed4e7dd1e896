#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

struct SDL_Surface;

namespace kablumers {

/// A PNG file that is decoded straight into its place, so that a large page is never in memory
/// twice. It throws std::runtime_error.
class PngReader {
 public:
  explicit PngReader(std::string path);
  ~PngReader();

  Size size() const;
  /// Once only, into a surface of size() whose pixels are 0xAARRGGBB.
  void decodeInto(SDL_Surface& surface);

 private:
  struct Decoder;

  std::string path_;
  std::unique_ptr<Decoder> decoder_;
};

/// Writes a surface whose pixels are 0xAARRGGBB. Throws std::runtime_error.
void writePng(const SDL_Surface& surface, const std::string& path);

}  // namespace kablumers
