/*
 * Implements the plane as both terrain and a set of spots. Areas in pixels are first turned into a
 * range of rows and one mask of bits, which the terrain methods apply whole and the spot methods
 * use as candidates for an exact overlap test. Parts of an area outside the plane are ignored.
 */
#include "route/model/plane.h"

namespace kablumers::route {
namespace {

/// Calls `visit(row, bits)` for each row of the plane that the area touches.
template <class Visit>
void forRowsOf(const Plane& plane, const Box& area, Visit visit) {
  // Right and bottom edges are exclusive, hence the - 1: an area from x = 8 to 24 gives bits 2 to
  // 5.
  const Lane bits =
      Lane::span(floorDiv(area.left, kSpotWidth), floorDiv(area.right() - 1, kSpotWidth) + 1);
  const int last = std::min(floorDiv(area.bottom() - 1, kStageCell), plane.rows() - 1);
  for (int row = std::max(0, floorDiv(area.top, kStageCell)); row <= last; ++row) visit(row, bits);
}

}  // namespace

Point cellOf(const Body& body) { return cellAt(actionCell(body)); }

// The added pixel shifts the rounding, so left edges from 19 to 22 px all count as spot 5.
Point spotOf(const Body& body) {
  return {floorDiv(body.box().left + 1, kSpotWidth), cellOf(body).y};
}

std::vector<Point> Plane::cells() const {
  std::vector<Point> found;
  for (int row = 0; row < rows(); ++row) {
    // Bits come in rising order, so the spots of one cell are neighbours and comparing with the
    // last cell found is enough.
    lanes_[row].forEach([&](int x) {
      const Point cell = cellOf(Point{x, row});
      if (found.empty() || found.back() != cell) found.push_back(cell);
    });
  }
  return found;
}

void Plane::fill(const Box& area) {
  forRowsOf(*this, area, [&](int row, const Lane& bits) { lanes_[row] |= bits; });
}

void Plane::clear(const Box& area) {
  forRowsOf(*this, area,
            [&](int row, const Lane& bits) { lanes_[row] = lanes_[row].without(bits); });
}

bool Plane::anyIn(const Box& area) const { return hashIn(area) != 0; }

// The row number is mixed in, so equal bits in different rows hash differently. The final | 1
// keeps any content from hashing to 0, which `anyIn` relies on.
std::uint64_t Plane::hashIn(const Box& area) const {
  std::uint64_t sum = 0;
  forRowsOf(*this, area, [&](int row, const Lane& bits) {
    const Lane inside = lanes_[row] & bits;
    if (inside.any()) sum = inside.hash(mix(sum, row + 1)) | 1;
  });
  return sum;
}

void Plane::addSpotsTouching(const Box& area) {
  // A creature's spot is its top-left, which may lie left of or above an area it touches, so the
  // candidates start a piece further out.
  forRowsOf(*this, area.grown(kPieceSide), [&](int row, const Lane& near) {
    near.forEach([&](int x) {
      if (creatureAt({x, row}).overlaps(area)) lanes_[row].set(x);
    });
  });
}

void Plane::addSpotsAlwaysTouching(const Box& area) {
  // The positions at which a box overlaps another are a span, so the spot's two ends tell.
  forRowsOf(*this, area.grown(kPieceSide), [&](int row, const Lane& near) {
    near.forEach([&](int x) {
      const Box box = creatureAt({x, row});
      if (box.overlaps(area) && (box + kRight * (kSpotWidth - 1)).overlaps(area)) {
        lanes_[row].set(x);
      }
    });
  });
}

Plane& Plane::operator|=(const Plane& other) {
  for (int row = 0; row < rows(); ++row) lanes_[row] |= other[row];
  return *this;
}

int Plane::countOutside(const Plane& other) const {
  int count = 0;
  for (int row = 0; row < rows(); ++row) count += lanes_[row].without(other[row]).count();
  return count;
}

std::uint64_t Plane::hash(std::uint64_t seed) const {
  for (const Lane& lane : lanes_) seed = lane.any() ? lane.hash(seed) : mix(seed, 1);
  return seed;
}

}  // namespace kablumers::route
