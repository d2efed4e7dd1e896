#include "platform/video/damage.h"

#include <algorithm>
#include <utility>

namespace kablumers {
namespace {

long long areaOf(const Box& box) { return static_cast<long long>(box.width) * box.height; }

/// What drawing two boxes as one would cost in pixels that neither needs.
long long wasteOfJoining(const Box& one, const Box& other) {
  return areaOf(one.joined(other)) - areaOf(one) - areaOf(other);
}

/// Each box is a pass over the frame's commands, so boxes that lie close cost less joined; but
/// only where that draws few pixels in vain, or a snowfall would join into one box after another.
bool worthJoining(const Box& one, const Box& other) {
  constexpr long long kPixelsWorthABox = 64;
  return wasteOfJoining(one, other) <= kPixelsWorthABox + (areaOf(one) + areaOf(other)) / 8;
}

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
Damage changedIn(const Box& region, std::span<const DrawCommand> before,
                 std::span<const DrawCommand> after) {
  // Matching from the end keeps the rest in step when a command has come or gone in the middle.
  while (!before.empty() && !after.empty() && looksTheSame(before.back(), after.back())) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  Damage changed;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (i < before.size() && i < after.size() && looksTheSame(before[i], after[i])) continue;
    for (const auto& commands : {before, after}) {
      if (i < commands.size()) changed.add(commands[i].bounds().clippedTo(region));
    }
  }
  return changed;
}

Damage damageInView(const DrawList& before, const DrawList& after, std::size_t index) {
  const View& was = before.views[index];
  const View& view = after.views[index];
  const Box port = after.display.shownPort(view.port);
  if (was.visible != view.visible || was.port != view.port) {
    return Damage(port.joined(before.display.shownPort(was.port)));
  }
  if (!view.visible) return {};
  if (was.region != view.region) return Damage(port);
  const Damage changed = changedIn(view.region, before.room, after.room);
  if (changed.empty()) return {};
  const std::optional<Point> factor = wholeMagnification(port, view.region);
  if (!factor) return Damage(port);
  Damage shown;
  for (const Box& box : changed.boxes()) {
    const Box inRegion = box + -view.region.corner();
    shown.add(Box{inRegion.left * factor->x, inRegion.top * factor->y, inRegion.width * factor->x,
                  inRegion.height * factor->y} +
              port.corner());
  }
  return shown;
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
Box withWholePixels(Box box, const DrawList& list) {
  for (Box before; box != before;) {
    before = box;
    for (const View& view : list.views) {
      const Box port = list.display.shownPort(view.port);
      if (!view.visible || port.size() == view.region.size() || !port.overlaps(box)) continue;
      const std::optional<Point> factor = wholeMagnification(port, view.region);
      box = box.joined(factor ? wholePixelsOf(port, *factor, box) : port);
    }
  }
  return box;
}

}  // namespace

void Damage::add(const Box& box) {
  if (box.empty()) return;
  Box grown = box;
  // A join can reach further boxes, so it is tried again until nothing more joins.
  for (bool joined = true; joined;) {
    joined = false;
    for (auto kept = boxes_.begin(); kept != boxes_.end(); ++kept) {
      if (kept->overlaps(grown) || worthJoining(*kept, grown)) {
        grown = grown.joined(*kept);
        boxes_.erase(kept);
        joined = true;
        break;
      }
    }
  }
  boxes_.push_back(grown);
  if (boxes_.size() > kMostBoxes) joinCheapestPair();
}

void Damage::joinCheapestPair() {
  std::pair<std::size_t, std::size_t> cheapest{0, 1};
  for (std::size_t one = 0; one < boxes_.size(); ++one) {
    for (std::size_t other = one + 1; other < boxes_.size(); ++other) {
      if (wasteOfJoining(boxes_[one], boxes_[other]) <
          wasteOfJoining(boxes_[cheapest.first], boxes_[cheapest.second])) {
        cheapest = {one, other};
      }
    }
  }
  const Box joined = boxes_[cheapest.first].joined(boxes_[cheapest.second]);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
  add(joined);
}

void Damage::add(const Damage& other) {
  for (const Box& box : other.boxes_) add(box);
}

Box Damage::bounds() const {
  Box all;
  for (const Box& box : boxes_) all = all.joined(box);
  return all;
}

Damage Damage::clippedTo(const Box& box) const {
  Damage clipped;
  for (const Box& kept : boxes_) clipped.add(kept.clippedTo(box));
  return clipped;
}

Damage damageBetween(const DrawList& before, const DrawList& after) {
  const Display& display = after.display;
  const Box whole = Box::at({}, display.shownSize());
  if (before.display != display || before.backdrop != after.backdrop ||
      before.roomSize != after.roomSize) {
    return Damage(whole);
  }
  const Damage overlay = changedIn(Box::at({}, display.canvas), before.overlay, after.overlay);
  Damage damage;
  for (const Box& box : overlay.boxes()) damage.add(display.toShown(box));
  for (std::size_t index = 0; index < after.views.size(); ++index) {
    damage.add(damageInView(before, after, index));
  }
  // Boxes that grow to whole pixels may join, and a join may cut through another view's pixels.
  for (Damage last; !std::ranges::equal(damage.boxes(), last.boxes());) {
    last = std::exchange(damage, {});
    for (const Box& box : last.boxes()) damage.add(withWholePixels(box, after));
  }
  return damage.clippedTo(whole);
}

std::optional<Point> wholeMagnification(const Box& port, const Box& region) {
  if (region.empty() || port.width % region.width != 0 || port.height % region.height != 0) {
    return std::nullopt;
  }
  return Point{port.width / region.width, port.height / region.height};
}

}  // namespace kablumers
