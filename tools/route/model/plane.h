#pragma once

#include <vector>

#include "flow/stages/stage.h"
#include "play/creatures/movement.h"
#include "route/model/lane.h"

namespace kablumers::route {

// The coarse model knows a creature only at *spots*: x counts the 4 px by which its left edge lies
// from the room's, and y is the upper of the two rows of cells that it fills. A *cell* (column,
// row) in a plan is the top-left one of the four that a creature or its block fills.

inline constexpr int kSpotWidth = 4;
inline constexpr int kSpotsInCell = kStageCell / kSpotWidth;
inline constexpr int kWidestRoom = Lane::kBits * kSpotWidth;

constexpr Point leftSpotOf(Point cell) { return {cell.x * kSpotsInCell, cell.y}; }
constexpr Point cellOf(Point spot) { return {spot.x / kSpotsInCell, spot.y}; }
/// The 16 px square whose top-left cell is `cell`.
constexpr Box squareAt(Point cell) { return Box::at(cell * kStageCell, {kPieceSide, kPieceSide}); }
/// The box of a creature at a spot, its feet on the cell boundary.
constexpr Box creatureAt(Point spot) {
  return Box::at({spot.x * kSpotWidth, spot.y * kStageCell + kPieceSide - kCreatureBox.height},
                 kCreatureBox.size());
}
Point cellOf(const Body& body);
Point spotOf(const Body& body);

/// A set of spots, or of half cells of terrain: a lane for every row of cells.
class Plane {
 public:
  Plane() = default;
  explicit Plane(int rows) : lanes_(rows) {}

  int rows() const { return static_cast<int>(lanes_.size()); }
  bool hasRow(int row) const { return row >= 0 && row < rows(); }
  Lane& operator[](int row) { return lanes_[row]; }
  const Lane& operator[](int row) const { return lanes_[row]; }

  bool has(Point spot) const { return hasRow(spot.y) && lanes_[spot.y][spot.x]; }
  bool hasCell(Point cell) const { return has(leftSpotOf(cell)) || has(leftSpotOf(cell) + kRight); }
  /// The cells that hold any of the spots, in reading order.
  std::vector<Point> cells() const;

  // As terrain; areas are in room pixels.
  void fill(const Box& area);
  void clear(const Box& area);
  bool anyIn(const Box& area) const;
  /// Tells apart what lies in two areas; 0 for nothing.
  std::uint64_t hashIn(const Box& area) const;

  /// Adds the spots at which a creature would touch the area.
  void addSpotsTouching(const Box& area);
  /// Adds those at which it would touch the area wherever it is within the spot's 4 px: a perfect
  /// player passes the others at 0 px.
  void addSpotsAlwaysTouching(const Box& area);

  Plane& operator|=(const Plane& other);
  int countOutside(const Plane& other) const;
  std::uint64_t hash(std::uint64_t seed) const;

 private:
  std::vector<Lane> lanes_;
};

}  // namespace kablumers::route
