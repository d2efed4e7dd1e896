#include "platform/video/damage.h"

#include <ranges>
#include <span>

namespace kablumers {
namespace {

/// The bounds of the commands that differ, as far as they reach into `region`.
Box changedIn(const Box& region, std::span<const DrawCommand> before,
              std::span<const DrawCommand> after) {
  // Matching from the end keeps the rest in step when a command has come or gone in the middle.
  while (!before.empty() && !after.empty() && before.back() == after.back()) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  Box changed;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
    for (const auto& commands : {before, after}) {
      if (i < commands.size()) changed = changed.joined(commands[i].bounds().clippedTo(region));
    }
  }
  return changed;
}

/// Any part of a magnified view stands for the whole of it.
Box shownThrough(const View& view, const Box& port, const Box& inRoom) {
  return port.size() == view.region.size() ? inRoom + (port.corner() - view.region.corner()) : port;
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
  return changed.empty() ? Box() : shownThrough(view, port, changed);
}

bool isMagnified(const DrawCommand& command) {
  const auto* sprite = std::get_if<SpriteShape>(&command.shape);
  return sprite && std::max(std::abs(sprite->scale.x), std::abs(sprite->scale.y)) > 1;
}

std::vector<Box> magnifiedParts(const DrawList& list) {
  std::vector<Box> parts;
  for (const View& view : list.views) {
    if (!view.visible) continue;
    const Box port = list.display.shownPort(view.port);
    if (port.size() != view.region.size()) parts.push_back(port);
    for (const DrawCommand& command : list.room | std::views::filter(isMagnified)) {
      const Box seen = command.bounds().clippedTo(view.region);
      if (!seen.empty()) parts.push_back(shownThrough(view, port, seen));
    }
  }
  for (const DrawCommand& command : list.overlay | std::views::filter(isMagnified)) {
    parts.push_back(list.display.toShown(command.bounds()));
  }
  return parts;
}

/// SDL moves the pixel grid of a magnified picture that it has to cut, so none may be cut.
Box withoutCuts(Box damage, const std::vector<Box>& parts) {
  for (Box before; damage != before;) {
    before = damage;
    for (const Box& part : parts) {
      if (part.overlaps(damage)) damage = damage.joined(part);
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
  return withoutCuts(damage, magnifiedParts(after)).clippedTo(whole);
}

}  // namespace kablumers
