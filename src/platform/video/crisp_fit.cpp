#include "platform/video/crisp_fit.h"

#include <SDL.h>

#include "platform/video/sdl_rect.h"

namespace kablumers {

void CrispFit::draw(SDL_Texture* canvas, Size size, const Box& box) {
  SDL_Texture* from = canvas;
  if (box.width >= size.width) {
    const int whole = std::min(box.width / size.width, box.height / size.height);
    if (whole > 1 && box.size() != Size{size.width * whole, size.height * whole}) {
      size = {size.width * whole, size.height * whole};
      SDL_Texture* multiple = step(size);
      copy(from, multiple, nullptr, false);
      from = multiple;
    }
  } else {
    while (size.width >= 2 * box.width && size.height >= 2 * box.height) {
      // Filtered, a halving takes the mean of each square of four.
      size = {size.width / 2, size.height / 2};
      SDL_Texture* half = step(size);
      copy(from, half, nullptr, true);
      from = half;
    }
  }
  copy(from, nullptr, &box, box.size() != size);
}

SDL_Texture* CrispFit::step(Size size) {
  auto& texture = steps_[{size.width, size.height}];
  if (!texture) {
    texture = owned(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      size.width, size.height),
                    "make a texture to fit the window");
  }
  return texture.get();
}

void CrispFit::copy(SDL_Texture* from, SDL_Texture* to, const Box* box, bool filtered) {
  SDL_SetRenderTarget(renderer_, to);
  // Back on the window, SDL brings back the view that the window had when a texture was chosen,
  // which a change of its size since has made wrong.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(from, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const SDL_Rect target = box ? toSdl(*box) : SDL_Rect{};
  SDL_RenderCopy(renderer_, from, nullptr, box ? &target : nullptr);
}

}  // namespace kablumers
