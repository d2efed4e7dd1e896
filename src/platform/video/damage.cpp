#include "platform/video/damage.h"

#include <span>

namespace kablumers {
namespace {

/// The baker keeps one copy of a frame that an animation repeats, so two frame numbers of a picture
/// can show the same pixels; the title's guide holds each of its frames for two steps.
bool looksTheSame(const DrawCommand& one, const DrawCommand& other) {
  if (one == other) return true;
  const auto* sprite = std::get_if<SpriteShape>(&one.shape);
  const auto* otherSprite = std::get_if<SpriteShape>(&other.shape);
  if (!sprite || !otherSprite || !sprite->picture || sprite->picture != otherSprite->picture ||
      sprite->picture->frames.empty()) {
    return false;
  }
  const std::vector<Cutout>& frames = sprite->picture->frames;
  DrawCommand renumbered = other;
  std::get<SpriteShape>(renumbered.shape).frame = sprite->frame;
  return renumbered == one && frames[sprite->frame] == frames[otherSprite->frame];
}

/// The bounds of the commands that differ, as far as they reach into `region`.
Box changedIn(const Box& region, std::span<const DrawCommand> before,
              std::span<const DrawCommand> after) {
  // Matching from the end keeps the rest in step when a command has come or gone in the middle.
  while (!before.empty() && !after.empty() && looksTheSame(before.back(), after.back())) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  Box changed;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (i < before.size() && i < after.size() && looksTheSame(before[i], after[i])) continue;
    for (const auto& commands : {before, after}) {
      if (i < commands.size()) changed = changed.joined(commands[i].bounds().clippedTo(region));
    }
  }
  return changed;
}

Box damageInView(const DrawList& before, const DrawList& after, std::size_t index) {
  const View& was = before.views[index];
  const View& view = after.views[index];
  const Box port = after.display.shownPort(view.port);
  if (was.visible != view.visible || was.port != view.port) {
    return port.joined(before.display.shownPort(was.port));
  }
  if (!view.visible) return {};
  if (was.region != view.region) return port;
  const Box changed = changedIn(view.region, before.room, after.room);
  if (changed.empty()) return {};
  const std::optional<Point> factor = wholeMagnification(port, view.region);
  if (!factor) return port;
  const Box inRegion = changed + -view.region.corner();
  return Box{inRegion.left * factor->x, inRegion.top * factor->y, inRegion.width * factor->x,
             inRegion.height * factor->y} +
         port.corner();
}

/// The part of a magnified view's port that a box reaches, grown to whole pixels of its region.
Box wholePixelsOf(const Box& port, Point factor, const Box& box) {
  const auto lines = [](int from, int to, int start, int step) {
    return std::pair{start + floorDiv(from - start, step) * step,
                     start - floorDiv(start - to, step) * step};
  };
  const Box part = box.clippedTo(port);
  const auto [left, right] = lines(part.left, part.right(), port.left, factor.x);
  const auto [top, bottom] = lines(part.top, part.bottom(), port.top, factor.y);
  return {left, top, right - left, bottom - top};
}

/// A magnified view is drawn anew in whole pixels of its region, or whole.
Box withWholePixels(Box damage, const DrawList& list) {
  for (Box before; damage != before;) {
    before = damage;
    for (const View& view : list.views) {
      const Box port = list.display.shownPort(view.port);
      if (!view.visible || port.size() == view.region.size() || !port.overlaps(damage)) continue;
      const std::optional<Point> factor = wholeMagnification(port, view.region);
      damage = damage.joined(factor ? wholePixelsOf(port, *factor, damage) : port);
    }
  }
  return damage;
}

}  // namespace

Box damageBetween(const DrawList& before, const DrawList& after) {
  const Display& display = after.display;
  const Box whole = Box::at({}, display.shownSize());
  if (before.display != display || before.backdrop != after.backdrop ||
      before.roomSize != after.roomSize) {
    return whole;
  }
  Box damage =
      display.toShown(changedIn(Box::at({}, display.canvas), before.overlay, after.overlay));
  for (std::size_t index = 0; index < after.views.size(); ++index) {
    damage = damage.joined(damageInView(before, after, index));
  }
  return withWholePixels(damage, after).clippedTo(whole);
}

std::optional<Point> wholeMagnification(const Box& port, const Box& region) {
  if (region.empty() || port.width % region.width != 0 || port.height % region.height != 0) {
    return std::nullopt;
  }
  return Point{port.width / region.width, port.height / region.height};
}

}  // namespace kablumers
