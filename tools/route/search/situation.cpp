/*
 * Holds one state of the search and derives the next without changing itself. The constructor
 * works out where each colour can go, sharing a reach between colours where it can. A step is
 * split in two, boardAfter and then followedBy, so that a caller can discard a board it has
 * already seen before paying for its reaches.
 */
#include "route/search/situation.h"

namespace kablumers::route {

Situation::Situation(Board board, Plan plan, Skill skill)
    : board_(std::move(board)), plan_(std::move(plan)), skill_(skill) {
  for (const CreatureColour colour : board_.colours()) {
    std::shared_ptr<const Reach>& reach = reach_[indexOf(colour)];
    // Only colours handled earlier in this loop have a reach to share. Colours not on the board
    // keep a null pointer, which reach() must not be asked for.
    if (skill_ == Skill::perfect) reach = neighboursReach(colour);
    if (reach) continue;
    reach = std::make_shared<const Reach>(
        reachFrom(board_.spaceFor(colour, skill_), board_.creature(colour).spot, skill_));
  }
}

std::shared_ptr<const Reach> Situation::neighboursReach(CreatureColour colour) const {
  const Point spot = board_.creature(colour).spot;
  for (const CreatureColour other : kColourCycle) {
    const std::shared_ptr<const Reach>& known = reach_[indexOf(other)];
    const Point start = board_.creature(other).spot;
    if (!known || start.y != spot.y) continue;
    const Lane between = Lane::span(std::min(start.x, spot.x), std::max(start.x, spot.x) + 1);
    // For spots at x 4 and x 7 in one row, the known ground must cover the whole stretch from 4 to
    // 7, and both must have the same button under them.
    if (!between.without(known->ground[spot.y]).any() &&
        board_.buttonUnder(other) == board_.buttonUnder(colour)) {
      return known;
    }
  }
  return nullptr;
}

std::optional<Board> Situation::boardAfter(const Leg& leg) const {
  // This test comes first because a colour with no creature left has no reach to look up.
  if (board_.creature(*leg.colour).left == 0) return std::nullopt;
  const Reach& within = reach(*leg.colour);
  if (!(leg.spendsCreature() ? within.air : within.ground).hasCell(leg.cell)) return std::nullopt;
  Board next = board_;
  // The leg is played on a copy, so a refusal leaves this situation intact. A board with no
  // colours left is refused too, as nobody could finish on it.
  if (!next.play(leg) || next.colours().empty()) return std::nullopt;
  return next;
}

Situation Situation::followedBy(const Leg& leg, Board after) const {
  Plan longer = plan_;
  longer.push_back(leg);
  return {std::move(after), std::move(longer), skill_};
}

std::optional<Situation> Situation::after(const Leg& leg) const {
  std::optional<Board> next = boardAfter(leg);
  if (!next) return std::nullopt;
  return followedBy(leg, std::move(*next));
}

std::optional<CreatureColour> Situation::finisher() const {
  if (!board_.gemsIn()) return std::nullopt;
  const std::vector<Point> goal = spotsOnTopOf(board_.layout().goal);
  for (const CreatureColour colour : board_.colours()) {
    const auto stands = [&](Point spot) { return reach(colour).ground.has(spot); };
    if (std::ranges::any_of(goal, stands)) return colour;
  }
  return std::nullopt;
}

}  // namespace kablumers::route
