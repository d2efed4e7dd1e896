#pragma once

#include <vector>

#include "engine/geometry.h"

namespace kablumers {

class Instance;

/// Files instances by the cells that their boxes touch, so that an overlap query costs the same in
/// a room of any size. The outermost cells also take whatever lies outside the room.
class CollisionGrid {
 public:
  static constexpr int kCellSize = 32;

  explicit CollisionGrid(Size room = {});

  /// Refiles an instance whose box has changed; an empty box is filed nowhere.
  void move(Instance* instance, const Box& from, const Box& to);

  /// The columns and rows that an area touches.
  Box cellsUnder(const Box& area) const {
    if (area.empty()) return {};
    const Point first = cellAt(area.corner());
    const Point last = cellAt({area.right() - 1, area.bottom() - 1});
    return Box::at(first, {last.x - first.x + 1, last.y - first.y + 1});
  }

  /// Offers `accept` everything filed in those cells, some of it more than once, until it returns
  /// true. Says whether it did.
  template <class Accept>
  bool search(const Box& cells, Accept accept) const {
    for (int row = cells.top; row < cells.bottom(); ++row) {
      for (int column = cells.left; column < cells.right(); ++column) {
        for (Instance* instance : cells_[row * columns_ + column]) {
          if (accept(*instance)) return true;
        }
      }
    }
    return false;
  }

 private:
  Point cellAt(Point point) const {
    return {std::clamp(point.x / kCellSize, 0, columns_ - 1),
            std::clamp(point.y / kCellSize, 0, rows_ - 1)};
  }
  template <class Change>
  void changeCells(const Box& cells, Change change);

  int columns_;
  int rows_;
  std::vector<std::vector<Instance*>> cells_;
};

}  // namespace kablumers
