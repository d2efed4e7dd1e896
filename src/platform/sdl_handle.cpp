/*
 * Pairs each SDL type with its destroy call for SdlHandle, and turns SDL's error text into an
 * exception.
 */
#include "platform/sdl_handle.h"

#include <SDL.h>

#include <stdexcept>

namespace kablumers {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

// Call it straight after the failure, before another SDL call replaces the message.
void failTo(const std::string& action) {
  throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

}  // namespace kablumers
