#pragma once

#include <memory>

#include "route/model/layout.h"
#include "route/model/reach.h"
#include "route/proof/playthrough.h"

namespace kablumers::route {

/// Solutions keep this far from every hazard; a perfect player passes them at 0 px.
inline constexpr int kClearance = 2;

constexpr int clearanceFor(Precision precision) {
  return precision == Precision::perfect ? 0 : kClearance;
}

/// What one creature meets in one leg, read from the real game at the leg's start.
class Course {
 public:
  Course(const Playthrough& run, const Layout& layout, const Instance& creature,
         Precision precision);

  Precision precision() const { return precision_; }

  // The ground, for moveBody(). Boxes are a creature's.
  bool solid(const Box& box) const { return marked(box, kSolid); }
  bool solidParent(const Box& box) const { return solid(box); }

  bool forbidsBlock(const Box& box) const { return marked(box, kNoBlock); }
  /// Whether a creature must not be there once this many steps of the leg have run.
  bool unsafe(const Box& box, int step);
  /// Whether that depends on the step.
  bool timed() const { return timed_; }

  /// The same in the coarse model, less the waiting creatures and the hazards that come and go.
  Space space() const { return {solid_, deadlySpots_, size_.width}; }
  Size size() const { return size_; }
  /// The spots at which a creature touches a lasting hazard unless it is placed to the pixel.
  const Plane& grazing() const { return grazingSpots_; }

 private:
  using Mark = std::uint8_t;
  static constexpr Mark kSolid = 1;
  static constexpr Mark kNoBlock = 2;
  static constexpr Mark kShunned = 4;

  bool marked(const Box& box, Mark mark) const {
    if (!Box::at({}, size_).contains(box.corner())) return mark != kSolid;
    return (marks_[box.top * size_.width + box.left] & mark) != 0;
  }
  void markTouching(const Box& area, Mark mark);
  void addHazard(const Box& box);
  bool comesAndGoes(const Instance& hazard) const;
  void lookFurtherAhead();
  const std::vector<Box>& hazardsAt(int step);

  const Playthrough& run_;
  Precision precision_;
  Size size_;
  bool beamsFlicker_;  ///< A crawler works a button.
  bool timed_;
  std::vector<Mark> marks_;  ///< By the top-left pixel of a creature's box.
  Plane solid_;
  Plane deadlySpots_;
  Plane grazingSpots_;
  /// A second game, played to the same point and then left idle, shows what the hazards will do.
  std::unique_ptr<Playthrough> future_;
  std::vector<std::vector<Box>> forecast_;  ///< By step; the last is not complete yet.
};

}  // namespace kablumers::route
