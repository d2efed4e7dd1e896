#pragma once

#include <optional>
#include <span>

#include "engine/draw_list.h"
#include "platform/video/page_cache.h"

namespace kablumers {

/// Carries out draw commands, unscaled, so that a region of their plane lands on the renderer's
/// target with its corner at `landing`. Whatever misses the region is skipped; clipping is left to
/// the renderer. With a palette, nothing but its colours lands.
class Painter {
 public:
  struct Placement {
    Box region;
    Point landing;
    bool turned = false;  ///< The region is turned a quarter clockwise on its way.
  };

  Painter(SDL_Renderer* renderer, PageCache& pages, const Placement& placement,
          const Palette* palette = nullptr);

  /// Each command with its bounds, as DrawCommand::bounds() gives them, which a frame drawn in
  /// several parts works out once.
  void paintAll(const DrawCommands& commands, std::span<const Box> bounds, std::size_t first = 0);
  /// The last of the commands that hides all that the clip shows of the region, if one does:
  /// nothing drawn before it would be seen.
  std::optional<std::size_t> cover(const DrawCommands& commands, std::span<const Box> bounds) const;
  void fill(Colour colour);
  /// Repeats a picture over the whole region, with a corner of it at `anchor`.
  void tile(const Picture& picture, Point anchor);

 private:
  void paint(const DrawCommand& command);
  void paint(const DrawCommand& command, const SpriteShape& sprite);
  void paint(const DrawCommand& command, const TextShape& text);
  void paint(const DrawCommand& command, const RectangleShape& rectangle);
  void paint(const DrawCommand& command, const TriangleShape& triangle);
  void copy(const DrawCommand& command, const Cutout& cutout, const Box& area, Point scale);
  bool shownPart(Box& source, Box& target, int flip) const;
  void fillLimited(const DrawCommand& command, const Box& area);
  Box onTarget(const Box& area) const;
  /// Whether any of the area lands in the region and in the renderer's clip.
  bool shows(const Box& area) const;
  static bool isSolid(const DrawCommand& command);

  SDL_Renderer* renderer_;
  PageCache& pages_;
  Placement placement_;
  const Palette* palette_;
  std::optional<Box> clip_;  ///< Taken once, since a command outside it is best not begun.
};

}  // namespace kablumers
