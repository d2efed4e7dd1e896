#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace kablumers {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Throws std::runtime_error: "cannot ACTION: SDL's reason".
[[noreturn]] void failTo(const std::string& action);

/// Takes over what an SDL call has made, or throws if that failed.
template <class T>
SdlHandle<T> owned(T* made, const std::string& action) {
  if (!made) failTo(action);
  return SdlHandle<T>(made);
}

}  // namespace kablumers
