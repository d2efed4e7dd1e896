#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw_list.h"

namespace kablumers {

/// The parts of the shown canvas to draw anew: outside them the two frames have the same pixels.
/// They are a few boxes apart, so that a snowfall or three small films far apart are not drawn
/// again with all that lies between them; boxes that overlap or lie close become one.
class Damage {
 public:
  Damage() = default;
  explicit Damage(const Box& box) { add(box); }

  void add(const Box& box);
  void add(const Damage& other);
  bool empty() const { return boxes_.empty(); }
  std::span<const Box> boxes() const { return boxes_; }
  Box bounds() const;
  Damage clippedTo(const Box& box) const;

 private:
  /// Beyond this, the two boxes whose join wastes least become one.
  static constexpr std::size_t kMostBoxes = 64;

  void joinCheapestPair();

  std::vector<Box> boxes_;  ///< None of them empty, and no two overlapping.
};

Damage damageBetween(const DrawList& before, const DrawList& after);

/// How many times a view's port is as wide and as high as its region, where both are whole numbers.
/// Only such a view can be drawn anew in part, since SDL moves the pixel grid of any other that it
/// has to clip.
std::optional<Point> wholeMagnification(const Box& port, const Box& region);

}  // namespace kablumers
