#include "platform/video/painter.h"

#include <SDL.h>

#include <algorithm>

#include "platform/video/sdl_rect.h"

namespace kablumers {

Painter::Painter(SDL_Renderer* renderer, PageCache& pages, const Placement& placement,
                 const Palette* palette)
    : renderer_(renderer), pages_(pages), placement_(placement), palette_(palette) {
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    clip_ = Box{clip.x, clip.y, clip.w, clip.h};
  }
}

void Painter::paintAll(const DrawCommands& commands, std::span<const Box> bounds,
                       std::size_t first) {
  for (std::size_t index = first; index < commands.size(); ++index) {
    if (shows(bounds[index])) paint(commands[index]);
  }
}

std::optional<std::size_t> Painter::cover(const DrawCommands& commands,
                                          std::span<const Box> bounds) const {
  if (!clip_) return std::nullopt;
  const Box shown = onTarget(placement_.region).clippedTo(*clip_);
  if (shown.empty()) return std::nullopt;
  for (std::size_t index = commands.size(); index-- > 0;) {
    if (onTarget(bounds[index].clippedTo(placement_.region)).clippedTo(shown) == shown &&
        isSolid(commands[index])) {
      return index;
    }
  }
  return std::nullopt;
}

/// A box, or a picture's frame whose every pixel is opaque, drawn without a fade. A tint or a
/// palette changes only the colours.
bool Painter::isSolid(const DrawCommand& command) {
  if (command.opacity != SDL_ALPHA_OPAQUE) return false;
  const auto* sprite = std::get_if<SpriteShape>(&command.shape);
  return std::holds_alternative<RectangleShape>(command.shape) ||
         (sprite && !sprite->picture->frames.empty() &&
          sprite->picture->frames[sprite->frame].opaque);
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
    copy(command, *cutout, Box::at(command.at + at, cutout->size()), {1, 1});
  }
}

void Painter::paint(const DrawCommand& command, const RectangleShape& rectangle) {
  const Box area = Box::at(command.at, rectangle.size);
  if (!shows(area)) return;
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
  if (!shows(command.bounds())) return;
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
  if (!shows(area)) return;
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
  Box target = onTarget(area);
  if (placement_.turned) std::swap(scale.x, scale.y);
  const int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  if (source.size() != target.size() && !shownPart(source, target, flip)) return;
  const auto [red, green, blue] = tint;
  const auto blit = [&](const Texture& from, const Box& part, const Box& onto) {
    SDL_SetTextureColorMod(from.get(), red, green, blue);
    SDL_SetTextureAlphaMod(from.get(), opacity);
    const SDL_Rect fromRect = toSdl(part);
    const SDL_Rect toRect = toSdl(onto);
    SDL_RenderCopyEx(renderer_, from.get(), &fromRect, &toRect, 0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
  };
  if (source.size() == target.size()) return blit(*texture, source, target);
  // By a whole factor, a band of rows at a time, so that a picture kept one pixel a square needs
  // no full-sized copy when a whole screen of it is drawn.
  constexpr int kPixelsABand = 64 * 1024;
  const bool whole = target.height % source.height == 0;
  const int factor = whole ? target.height / source.height : 0;
  const int rows =
      whole ? std::max(1, kPixelsABand / std::max(1, target.width * factor)) : source.height;
  const bool upFlipped = (flip & SDL_FLIP_VERTICAL) != 0;
  for (int row = 0; row < source.height; row += rows) {
    const int count = std::min(rows, source.height - row);
    const Box band{source.left, source.top + row, source.width, count};
    const int landsAt = upFlipped ? source.height - row - count : row;
    const Box onto =
        whole ? Box{target.left, target.top + landsAt * factor, target.width, count * factor}
              : target;
    blit(pages_.magnified(*texture, band, onto.size()), Box::at({}, onto.size()), onto);
  }
}

/// Magnifying costs as much as the pixels made, so where a whole multiple makes the pixel grid
/// plain, only the source's pixels that the clip shows are magnified: a large sprite under a small
/// change then costs no more than the change. False if none of it shows.
bool Painter::shownPart(Box& source, Box& target, int flip) const {
  if (!clip_) return true;
  const Box shown = target.clippedTo(*clip_);
  if (shown.empty()) return false;
  const Size whole = source.size();
  if (target.width % whole.width != 0 || target.height % whole.height != 0) return true;
  const Point factor{target.width / whole.width, target.height / whole.height};
  // The source's columns and rows that the shown part covers, counted from the target's corner.
  const auto covered = [](int from, int to, int start, int step) {
    return std::pair{floorDiv(from - start, step), -floorDiv(start - to, step)};
  };
  const auto [left, right] = covered(shown.left, shown.right(), target.left, factor.x);
  const auto [top, bottom] = covered(shown.top, shown.bottom(), target.top, factor.y);
  const bool acrossFlipped = (flip & SDL_FLIP_HORIZONTAL) != 0;
  const bool upFlipped = (flip & SDL_FLIP_VERTICAL) != 0;
  source = {source.left + (acrossFlipped ? whole.width - right : left),
            source.top + (upFlipped ? whole.height - bottom : top), right - left, bottom - top};
  target = {target.left + left * factor.x, target.top + top * factor.y, source.width * factor.x,
            source.height * factor.y};
  return true;
}

/// Only the part that the region and the clip show is patterned, which keeps a fade over a whole
/// view cheap. The pattern is fixed to the target, as nothing else places it.
void Painter::fillLimited(const DrawCommand& command, const Box& area) {
  Box target = onTarget(area.clippedTo(placement_.region));
  if (clip_) target = target.clippedTo(*clip_);
  if (target.empty()) return;
  const Texture& pattern =
      pages_.filled(target.size(), target.corner(), *palette_, command.colour, command.opacity);
  SDL_SetTextureColorMod(pattern.get(), 255, 255, 255);
  SDL_SetTextureAlphaMod(pattern.get(), SDL_ALPHA_OPAQUE);
  const SDL_Rect from = toSdl(Box::at({}, target.size()));
  const SDL_Rect to = toSdl(target);
  SDL_RenderCopy(renderer_, pattern.get(), &from, &to);
}

bool Painter::shows(const Box& area) const {
  return area.overlaps(placement_.region) && (!clip_ || onTarget(area).overlaps(*clip_));
}

Box Painter::onTarget(const Box& area) const {
  const Box inRegion = area + -placement_.region.corner();
  return (placement_.turned ? inRegion.turnedIn(placement_.region.height) : inRegion) +
         placement_.landing;
}

}  // namespace kablumers
