#pragma once

#include <map>
#include <utility>

#include "engine/geometry.h"
#include "platform/sdl_handle.h"

namespace kablumers {

/// Fits a canvas into a box of the window on an accelerated renderer, keeping its pixels crisp and
/// even: enlarged, to a whole multiple with no mixing and only the last step filtered; made
/// smaller, halved with a filter until the last step is less than a halving, so that no line is
/// lost.
class CrispFit {
 public:
  explicit CrispFit(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Draws the canvas of that size into the box of the window, the renderer's target.
  void draw(SDL_Texture* canvas, Size size, const Box& box);

 private:
  /// A step's texture: kept, since the same sizes come every frame.
  SDL_Texture* step(Size size);
  /// Draws the whole of one texture into the whole of another, or of the window for null.
  void copy(SDL_Texture* from, SDL_Texture* to, const Box* box, bool filtered);

  SDL_Renderer* renderer_;
  std::map<std::pair<int, int>, SdlHandle<SDL_Texture>> steps_;
};

}  // namespace kablumers
