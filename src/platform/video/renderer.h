#pragma once

#include <memory>

#include "engine/draw_list.h"
#include "platform/video/bitmap.h"

namespace kablumers {

/// Turns draw lists into pixels. It works in memory, so it needs no display and gives the same
/// picture everywhere, and it draws only what has changed since the last frame.
class Renderer {
 public:
  explicit Renderer(const Content& content);
  ~Renderer();

  /// Brings frame() up to date, and says which part of it was drawn anew.
  Box draw(const DrawList& list);
  /// What was drawn last, at its display's shown size.
  const Bitmap& frame() const;

 private:
  class Target;

  const Content& content_;
  std::unique_ptr<Target> target_;
  DrawList drawn_;
};

}  // namespace kablumers
