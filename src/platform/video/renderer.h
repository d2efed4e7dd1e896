#pragma once

#include <memory>

#include "engine/draw_list.h"
#include "platform/video/bitmap.h"
#include "platform/video/damage.h"

struct SDL_Texture;

namespace kablumers {

/// Turns draw lists into pixels, and draws only what has changed since the last frame. On its own
/// it works in memory, so it needs no display and gives the same picture everywhere; given a
/// window's accelerated renderer, it draws into a texture of that, and never touches the pixels.
class Renderer {
 public:
  explicit Renderer(const Content& content, SDL_Renderer* accelerated = nullptr);
  ~Renderer();

  /// Brings frame() up to date, and says which parts of it were drawn anew.
  Damage draw(const DrawList& list);
  /// What was drawn last, at its display's shown size. With an accelerated renderer it is read
  /// back, which is slow: for a screenshot.
  const Bitmap& frame() const;
  /// What was drawn last, with an accelerated renderer.
  SDL_Texture* canvas() const;

 private:
  class Target;

  const Content& content_;
  SDL_Renderer* accelerated_;
  std::unique_ptr<Target> target_;
  DrawList drawn_;
};

}  // namespace kablumers
