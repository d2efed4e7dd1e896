/*
 * Makes a blended streaming texture, a kind that SDL lets be locked, and lends out its pixels as a
 * surface.
 */
#include "platform/video/texture.h"

#include <SDL.h>

namespace kablumers {

Texture::Texture(SDL_Renderer* renderer, Size size)
    : texture_(owned(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, size.width, size.height),
                     "make a texture")),
      size_(size) {
  SDL_SetTextureBlendMode(get(), SDL_BLENDMODE_BLEND);
}

std::shared_ptr<SDL_Surface> Texture::pixels() const {
  SDL_Surface* surface = nullptr;
  if (SDL_LockTextureToSurface(get(), nullptr, &surface) != 0) failTo("reach a texture");
  // Dropping the last copy unlocks the texture, which must outlive it.
  return {surface, [texture = get()](SDL_Surface*) { SDL_UnlockTexture(texture); }};
}

}  // namespace kablumers
