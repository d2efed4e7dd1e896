#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "play/creatures/active_creature.h"
#include "play/creatures/waiting_creature.h"
#include "play/stage_controller.h"
#include "support/test_game.h"

namespace kablumers {

inline void PrintTo(const Point& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

// The default bindings.
inline constexpr int kJumpKey = 'X';
inline constexpr int kKablumeKey = 'Z';
inline constexpr int kBlockKey = 'C';
inline constexpr int kForwardKey = 'V';
inline constexpr int kBackwardKey = key::shift;
inline constexpr int kPanKey = key::space;

using Numbers = std::vector<int>;
using Points = std::vector<Point>;

/// The real game in a room that has nothing but a steel floor.
class Yard : public TestGame {
 public:
  static constexpr int kFloor = 208;
  /// The y of a creature, and of a 16 px piece, that stands on the floor.
  static constexpr int kStanding = kFloor - 8;
  static constexpr int kOnFloor = kFloor - 16;

  explicit Yard(Size size = kPlayArea);

  /// Tiles an area with a piece.
  void fill(Kind kind, const Box& area);

  /// Where begin() puts a colour's waiting creature.
  static Point startOf(CreatureColour colour);
  /// Places a waiting creature for each colour that has a count, and begins the stage.
  void begin(const ByColour<int>& counts);
  /// The same, and runs on until the first creature has control.
  void play(const ByColour<int>& counts);

  /// An active creature that has stood on the floor until its start gate has opened.
  ActiveCreature& ready(CreatureColour colour, int x);
  WaitingCreature& waiting(CreatureColour colour, Point at);

  StageController& controller() const;
  Points positionsOf(Kind family) const;

  /// Steps until the condition holds, and says how many steps that took; -1 if it never does.
  int stepsUntil(const std::function<bool()>& condition);
  int stepsUntilThereIs(Kind family);
  int stepsUntilGone(Kind family);
};

}  // namespace kablumers
