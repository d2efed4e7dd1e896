#include "platform/video/painter.h"

#include <SDL.h>

#include "platform/video/sdl_rect.h"

namespace kablumers {

void Painter::paintAll(const DrawCommands& commands) {
  for (const DrawCommand& command : commands) paint(command);
}

void Painter::paint(const DrawCommand& command) {
  std::visit([&](const auto& shape) { paint(command, shape); }, command.shape);
}

void Painter::fill(Colour colour) {
  const Box& region = placement_.region;
  paint({.at = region.corner(), .colour = colour, .shape = RectangleShape{region.size()}});
}

void Painter::tile(const Picture& picture, Point anchor) {
  if (picture.frames.empty()) return;
  const Box& region = placement_.region;
  const auto [width, height] = picture.size;
  const Point first = anchor + Point{floorDiv(region.left - anchor.x, width) * width,
                                     floorDiv(region.top - anchor.y, height) * height};
  for (int y = first.y; y < region.bottom(); y += height) {
    for (int x = first.x; x < region.right(); x += width) {
      paint({.at = Point{x, y} + picture.origin, .shape = SpriteShape{&picture}});
    }
  }
}

void Painter::paint(const DrawCommand& command, const SpriteShape& sprite) {
  if (sprite.picture->frames.empty()) return;
  copy(command, sprite.picture->frames[sprite.frame], command.bounds(), sprite.scale);
}

void Painter::paint(const DrawCommand& command, const TextShape& text) {
  for (const auto& [cutout, at] :
       layOutText(*text.font, text.text, text.horizontal, text.vertical)) {
    copy(command, *cutout, Box::at(command.at + at, cutout->source.size()), {1, 1});
  }
}

void Painter::paint(const DrawCommand& command, const RectangleShape& rectangle) {
  const Box area = Box::at(command.at, rectangle.size);
  if (!area.overlaps(placement_.region)) return;
  const bool opaque = command.opacity == SDL_ALPHA_OPAQUE;
  Colour colour = command.colour;
  if (palette_) {
    const auto [most, only] = pages_.limiter(*palette_).mostOf(colour);
    if (!only || !opaque) return fillLimited(command, area);
    colour = most;
  }
  const auto [red, green, blue] = colour;
  const SDL_Rect target = toSdl(onTarget(area));
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, red, green, blue, command.opacity);
  SDL_RenderFillRect(renderer_, &target);
}

void Painter::paint(const DrawCommand& command, const TriangleShape& triangle) {
  if (!command.bounds().overlaps(placement_.region)) return;
  Colour colour = command.colour;
  std::uint8_t opacity = command.opacity;
  if (palette_) {
    // No stage draws one, so a triangle simply takes the main colour of its dither, and shows
    // wholly or not at all.
    if (opacity * 2 < SDL_ALPHA_OPAQUE) return;
    colour = pages_.limiter(*palette_).mostOf(colour).first;
    opacity = SDL_ALPHA_OPAQUE;
  }
  const auto vertex = [&](Point offset) {
    const Box corner = onTarget(Box::at(command.at + offset, {}));
    const auto [red, green, blue] = colour;
    return SDL_Vertex{{static_cast<float>(corner.left), static_cast<float>(corner.top)},
                      {red, green, blue, opacity}};
  };
  const std::array corners{vertex({}), vertex(triangle.second), vertex(triangle.third)};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, corners.data(), corners.size(), nullptr, 0);
}

void Painter::copy(const DrawCommand& command, const Cutout& cutout, const Box& area, Point scale) {
  if (!area.overlaps(placement_.region)) return;
  // A tint and a fade come before the palette, so only a plain picture has its page ready made.
  const bool plain = command.colour == kWhite && command.opacity == SDL_ALPHA_OPAQUE;
  const Texture* texture = &pages_.page(cutout.page, placement_.turned, plain ? palette_ : nullptr);
  Box source = placement_.turned ? cutout.source.turnedIn(texture->size().width) : cutout.source;
  Colour tint = command.colour;
  std::uint8_t opacity = command.opacity;
  if (palette_ && !plain) {
    texture = &pages_.limited(*texture, source, *palette_, tint, opacity);
    source = Box::at({}, source.size());
    tint = kWhite;
    opacity = SDL_ALPHA_OPAQUE;
  }
  const Box target = onTarget(area);
  if (source.size() != target.size()) {
    texture = &pages_.magnified(*texture, source, target.size());
    source = Box::at({}, target.size());
  }
  const auto [red, green, blue] = tint;
  SDL_SetTextureColorMod(texture->get(), red, green, blue);
  SDL_SetTextureAlphaMod(texture->get(), opacity);

  if (placement_.turned) std::swap(scale.x, scale.y);
  const int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  const SDL_Rect from = toSdl(source);
  const SDL_Rect to = toSdl(target);
  SDL_RenderCopyEx(renderer_, texture->get(), &from, &to, 0, nullptr,
                   static_cast<SDL_RendererFlip>(flip));
}

/// Only the part that the region shows is patterned, which keeps a fade over a whole view cheap.
/// The pattern is fixed to the target, as nothing else places it.
void Painter::fillLimited(const DrawCommand& command, const Box& area) {
  const Box target = onTarget(area.clippedTo(placement_.region));
  const Texture& pattern =
      pages_.filled(target.size(), target.corner(), *palette_, command.colour, command.opacity);
  SDL_SetTextureColorMod(pattern.get(), 255, 255, 255);
  SDL_SetTextureAlphaMod(pattern.get(), SDL_ALPHA_OPAQUE);
  const SDL_Rect from = toSdl(Box::at({}, target.size()));
  const SDL_Rect to = toSdl(target);
  SDL_RenderCopy(renderer_, pattern.get(), &from, &to);
}

Box Painter::onTarget(const Box& area) const {
  const Box inRegion = area + -placement_.region.corner();
  return (placement_.turned ? inRegion.turnedIn(placement_.region.height) : inRegion) +
         placement_.landing;
}

}  // namespace kablumers
