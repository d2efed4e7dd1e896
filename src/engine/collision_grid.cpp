/*
 * Keeps an instance listed in every cell its box touches, by refiling it when that set of cells
 * changes.
 */
#include "engine/collision_grid.h"

namespace kablumers {

// The extra cell takes any remainder: a width of 1280 gives 41 columns.
CollisionGrid::CollisionGrid(Size room)
    : columns_(room.width / kCellSize + 1),
      rows_(room.height / kCellSize + 1),
      cells_(static_cast<std::size_t>(columns_) * rows_) {}

template <class Change>
void CollisionGrid::changeCells(const Box& cells, Change change) {
  for (int row = cells.top; row < cells.bottom(); ++row) {
    for (int column = cells.left; column < cells.right(); ++column) {
      change(cells_[row * columns_ + column]);
    }
  }
}

void CollisionGrid::move(Instance* instance, const Box& from, const Box& to) {
  const Box left = cellsUnder(from);
  const Box entered = cellsUnder(to);
  // A box that moves within the same cells costs no change to the lists.
  if (left == entered) return;
  changeCells(left, [&](std::vector<Instance*>& cell) { std::erase(cell, instance); });
  changeCells(entered, [&](std::vector<Instance*>& cell) { cell.push_back(instance); });
}

}  // namespace kablumers
