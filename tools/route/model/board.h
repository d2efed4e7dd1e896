#pragma once

#include "route/model/layout.h"
#include "route/model/plan.h"
#include "route/model/reach.h"

namespace kablumers::route {

/// A stage between two legs of a plan, in the coarse model.
class Board {
 public:
  struct Creature {
    int left = 0;  ///< The colour's counter.
    Point spot;
  };
  struct Gem {
    enum State { held, loose, taken } state = held;
    Box box;
  };

  explicit Board(const Layout& layout);

  const Layout& layout() const { return *layout_; }
  const Plane& fixed() const { return fixed_; }
  const Plane& breakable() const { return breakable_; }
  const Creature& creature(CreatureColour colour) const { return creatures_[indexOf(colour)]; }
  /// The colours that have a creature left.
  std::vector<CreatureColour> colours() const;
  const std::vector<Gem>& gems() const { return gems_; }
  bool gemsIn() const;
  bool switched() const { return switched_; }
  bool held(Circuit circuit) const { return held_[indexOf(circuit)]; }

  /// The circuit of the button on which the colour's creature stands.
  std::optional<Circuit> buttonUnder(CreatureColour colour) const;
  /// The deadly spots that this colour meets once it sets off.
  Plane deadlyFor(CreatureColour colour) const;
  Space spaceFor(CreatureColour colour, Skill skill) const;

  /// Plays a blast, block or goto whose cell its creature can reach. False if the game would refuse
  /// it, or a gem or a waiting creature is lost by it.
  bool play(const Leg& leg);
  /// Whether a block leg would push a waiting creature aside.
  bool pushes(const Leg& leg) const;

  std::uint64_t hash() const;

 private:
  void blast(const Box& area);
  void placeBlock(CreatureColour colour, Box block);
  void walkTo(CreatureColour colour, Point cell);
  /// A new blue or deep blue block pushes a waiting creature across, 4 px a step, until it is out
  /// of the block, through anything; a green one that is then in a breakable block (the new deep
  /// blue one too) lifts itself out of it. False if the creature ends up in a place that the model
  /// does not follow, such as inside a solid.
  bool pushAside(CreatureColour pushed, CreatureColour by, const Box& block);
  bool liftOutOfBreakable(Box& box) const;
  bool solidIn(const Box& area) const;
  bool dropCreature(Creature& creature) const;
  bool dropGem(Gem& gem) const;

  const Layout* layout_;
  Plane fixed_;
  Plane breakable_;
  ByColour<Creature> creatures_;
  std::vector<Gem> gems_;
  std::array<bool, kCircuits.size()> held_{};
  bool switched_ = false;
};

/// Whether the colour's block pushes waiting creatures aside.
constexpr bool pushesAside(CreatureColour colour) {
  const std::optional<Kind> block = kindsOf(colour).block;
  return block == Kind::oBlueBlock || block == Kind::oDeepBlueBlock;
}

/// The numbers, from 1, of the block legs of a route that push a waiting creature aside.
std::vector<std::size_t> pushingLegs(const Layout& layout, const Plan& route);

/// The area that a colour's blast clears from a cell.
Box blastArea(CreatureColour colour, Point cell);

/// The spots at which a creature stands on a piece.
std::vector<Point> spotsOnTopOf(const Box& piece);

}  // namespace kablumers::route
