// A systematic look for moves that the route finder should know of: a waiting creature is placed
// beside each kind of piece, under a steel ceiling, and a new block or a blast appears next to it
// at every offset that the game allows; and a waiting creature comes down onto an active one that
// stands against a wall. A creature that ends up inside a solid, or higher than a jump would take
// it, or on the far side of steel, has made such a move.

#include <fmt/format.h>

#include <set>

#include "play/creatures/colour_kinds.h"
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

/// A creature's jump rises 36 px at most; a move that gains more than this is no jump.
constexpr int kHighestJump = 36;
constexpr int kCeiling = Yard::kFloor - 112;
constexpr int kStepsWatched = 60;

struct Neighbour {
  const char* name;
  std::optional<Kind> kind;  ///< Placed at floor level, just left of the creature.
  Size size;
};

constexpr Neighbour kNeighbours[] = {
    {"nothing", {}, {}},
    {"a small steel step", oSteelBlock, {8, 8}},
    {"a breakable step", oImpassableBlock, {8, 8}},
    {"a breakable block", oBlueBlock4, {16, 16}},
    {"a big steel block", oBigSteelBlock, {16, 16}},
    {"a green block", oGreenBlock, {16, 16}},
    {"a pad", oStartingRed, {16, 16}},
    {"a waiting creature", oRedDummy, {}},
};

/// The things that appear next to the creature.
struct Newcomer {
  const char* name;
  Kind kind;
};
constexpr Newcomer kNewcomers[] = {
    {"a blue block", oBlueBlock},          {"a green block", oGreenBlock},
    {"a deep blue block", oDeepBlueBlock}, {"a mirror block", oWhiteBlock},
    {"a red blast", *kindsOf(red).blast},  {"a green blast", *kindsOf(green).blast},
};
constexpr ByColour<const char*> kColourNames{"red", "pink", "green", "blue", "deep blue"};

/// Its right edge is at x 88.
void placeNeighbour(Yard& yard, const Neighbour& neighbour) {
  if (neighbour.kind == oRedDummy) {
    yard.waiting(red, {88 - kCreatureBox.right(), Yard::kStanding});
  } else if (neighbour.kind) {
    yard.fill(
        *neighbour.kind,
        Box::at({88 - neighbour.size.width, Yard::kFloor - neighbour.size.height}, neighbour.size));
  }
}

/// What is out of the ordinary about where a creature is, if anything: `piece` may overlap it.
std::optional<std::string> oddPlace(const Yard& yard, const Instance& creature, int highest,
                                    const Instance* piece) {
  const Box box = creature.box();
  if (creature.y() < kCeiling) return "lifted through steel";
  if (Yard::kStanding - highest > kHighestJump) return "lifted higher than a jump";
  const auto inside = [&](const Instance* solid) {
    return solid != piece && solid->box().overlaps(box);
  };
  if (std::ranges::any_of(yard.all(oSolid), inside)) return "pushed into a solid";
  if (piece && piece->box().overlaps(box)) return "left inside it";
  return std::nullopt;
}

/// What one creature did, or nothing if it did nothing out of the ordinary.
std::optional<std::string> tryOne(CreatureColour colour, const Neighbour& neighbour, Kind newcomer,
                                  int gap, Point offset) {
  Yard yard;
  yard.fill(oBigSteelBlock, {0, kCeiling, 320, 16});
  const Point start{88 + gap - kCreatureBox.left, Yard::kStanding};
  placeNeighbour(yard, neighbour);
  const Handle<WaitingCreature> creature = yard.waiting(colour, start);
  const Handle<> piece = yard.create(newcomer, Point{96, Yard::kOnFloor} + offset);
  int highest = start.y;
  for (int step = 0; step < kStepsWatched && creature; ++step) {
    yard.run();
    if (creature) highest = std::min(highest, creature->y());
  }
  if (!creature) return std::nullopt;
  return oddPlace(yard, *creature.get(), highest, piece.get());
}

/// An active creature stands against a wall that reaches the ceiling, and a waiting one comes
/// down onto it, `gap` px from its right edge, which pushes it into the wall.
std::optional<std::string> tryActive(Kind wall, int gap, int drop) {
  Yard yard;
  yard.fill(oBigSteelBlock, {0, kCeiling, 320, 16});
  yard.fill(wall, {72, kCeiling + 16, 16, Yard::kFloor - kCeiling - 16});
  const Handle<ActiveCreature> creature = yard.ready(blue, 88 - kCreatureBox.left);
  yard.waiting(red, {creature->box().right() - gap - kCreatureBox.left, Yard::kStanding - drop});
  int highest = Yard::kStanding;
  for (int step = 0; step < kStepsWatched && creature; ++step) {
    yard.run();
    if (creature) highest = std::min(highest, creature->y());
  }
  if (!creature) return std::nullopt;
  const std::optional<std::string> odd = oddPlace(yard, *creature.get(), highest, nullptr);
  // Whether, once in the wall, it can get through or out of it.
  for (const bool jump : {false, true}) {
    using Keys = std::initializer_list<int>;
    yard.hold(jump ? Keys{key::left, kJumpKey} : Keys{key::left}, kStepsWatched);
    yard.run(kStepsWatched);
    if (creature && creature->box().right() <= 72) return "went through the wall";
    if (creature && creature->y() < Yard::kStanding - kHighestJump) return "rose out of it";
  }
  return odd;
}

/// The gap between the creature and its neighbour, and where the newcomer comes, from the place
/// of a 16 px piece 8 px right of the neighbour on the floor: each cell that a block of a creature
/// beside or above this one could have, and half a cell's gap.
std::vector<std::tuple<int, int, int>> offsets() {
  std::vector<std::tuple<int, int, int>> all;
  for (int gap = 0; gap < 8; ++gap) {
    for (int dx = -32; dx <= 24; dx += 8) {
      for (const int dy : {-16, -8, 0, 8}) all.emplace_back(gap, dx, dy);
    }
  }
  return all;
}

TEST(InteractionSurvey, OnlyTheGreenLiftGoesThroughSolids) {
  std::set<std::string> found;
  for (const Kind wall : {oBigSteelBlock, oSteelBlock, oImpassableBlock}) {
    for (int gap = 1; gap < kCreatureBox.width; ++gap) {
      for (const int drop : {0, 8, 16}) {
        if (const auto what = tryActive(wall, gap, drop)) {
          found.insert(fmt::format("active against a wall, under a waiting creature: {}", *what));
        }
      }
    }
  }
  for (const CreatureColour colour : {red, green, blue}) {
    for (const Neighbour& neighbour : kNeighbours) {
      for (const Newcomer& newcomer : kNewcomers) {
        for (const auto& [gap, dx, dy] : offsets()) {
          {
            if (const auto what = tryOne(colour, neighbour, newcomer.kind, gap, {dx, dy})) {
              found.insert(fmt::format("{}, by {}: {}", kColourNames[indexOf(colour)],
                                       newcomer.name, *what));
            }
          }
        }
      }
    }
  }
  // A waiting creature may be left inside a block that does not push it (or one made right at its
  // x), and pushed up to 5 px into any solid, since the push looks at nothing else; an active one
  // that a waiting one comes down on is pushed into a wall as well, and stays stuck there. Only a
  // green one gains by it: in a breakable step, the new deep blue block included, it lifts itself
  // out through anything above.
  const std::set<std::string> known{
      "active against a wall, under a waiting creature: pushed into a solid",
      "blue, by a blue block: left inside it",
      "blue, by a blue block: pushed into a solid",
      "blue, by a deep blue block: left inside it",
      "blue, by a deep blue block: pushed into a solid",
      "blue, by a green block: left inside it",
      "blue, by a mirror block: left inside it",
      "green, by a blue block: left inside it",
      "green, by a blue block: lifted through steel",
      "green, by a blue block: pushed into a solid",
      "green, by a deep blue block: left inside it",
      "green, by a deep blue block: lifted through steel",
      "green, by a deep blue block: pushed into a solid",
      "green, by a green block: left inside it",
      "green, by a mirror block: left inside it",
      "red, by a blue block: left inside it",
      "red, by a blue block: pushed into a solid",
      "red, by a deep blue block: left inside it",
      "red, by a deep blue block: pushed into a solid",
      "red, by a green block: left inside it",
      "red, by a mirror block: left inside it",
  };
  EXPECT_EQ(found, known);
}

}  // namespace
}  // namespace kablumers
