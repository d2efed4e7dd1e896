#include "route/model/enclosure.h"

#include "route/model/plan.h"

namespace kablumers::route {
namespace {

/// A jump passes through this many rows, and each block adds up to this many.
constexpr int kJumpRows = 5;
constexpr int kRowsPerBlock = 4;

struct Roaming {
  std::optional<Point> leak;
  int highestFooting;
};

/// Goes everywhere that a creature fits, from the pads, but no higher than the row `ceiling`.
Roaming roam(const Layout& layout, int ceiling) {
  Roaming found{.highestFooting = layout.rows()};
  std::vector<Point> open;
  for (const CreatureColour colour : kColourCycle) {
    if (layout.counts[indexOf(colour)] > 0) open.push_back(cellOf(layout.pads[indexOf(colour)]));
  }
  Plane seen(layout.rows());
  for (std::size_t next = 0; next < open.size(); ++next) {
    const Point cell = open[next];
    const Box feet = squareAt(cell) + kDown;
    if (layout.fixed.anyIn(feet) || layout.breakable.anyIn(feet)) {
      found.highestFooting = std::min(found.highestFooting, cell.y);
    }
    for (const Point side : {kLeft, kRight, kUp, kDown}) {
      const Point beside = cell + side;
      if (beside.y < ceiling || seen.has(beside) || layout.fixed.anyIn(squareAt(beside))) continue;
      if (squareAt(beside).joined(Box::at({}, layout.size)).size() != layout.size) {
        return {.leak = cell};
      }
      seen[beside.y].set(beside.x);
      open.push_back(beside);
    }
  }
  return found;
}

}  // namespace

std::optional<Point> findLeak(const Layout& layout) {
  int climb = kJumpRows;
  for (const CreatureColour colour : kColourCycle) {
    if (canBlock(colour)) climb += kRowsPerBlock * layout.counts[indexOf(colour)];
  }
  for (int ceiling = layout.rows();;) {
    const Roaming found = roam(layout, ceiling);
    if (found.leak || found.highestFooting - climb >= ceiling) return found.leak;
    ceiling = found.highestFooting - climb;
  }
}

}  // namespace kablumers::route
