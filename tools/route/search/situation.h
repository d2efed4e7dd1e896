#pragma once

#include <memory>

#include "route/model/board.h"

namespace kablumers::route {

/// A board, how it came about, and where each colour can go on it.
class Situation {
 public:
  Situation(Board board, Plan plan, Skill skill);

  const Board& board() const { return board_; }
  const Plan& plan() const { return plan_; }
  /// Only for a colour that has a creature left.
  const Reach& reach(CreatureColour colour) const { return *reach_[indexOf(colour)]; }

  /// The board after a blast, block or goto, if it can be played.
  std::optional<Board> boardAfter(const Leg& leg) const;
  Situation followedBy(const Leg& leg, Board after) const;
  std::optional<Situation> after(const Leg& leg) const;

  /// A colour that can clear the stage without more ado.
  std::optional<CreatureColour> finisher() const;

 private:
  /// The reach of a colour that starts a mere walk away from this one.
  std::shared_ptr<const Reach> neighboursReach(CreatureColour colour) const;

  Board board_;
  Plan plan_;
  Skill skill_;
  ByColour<std::shared_ptr<const Reach>> reach_;
};

}  // namespace kablumers::route
