#include "route/search/moves.h"

#include <unordered_map>
#include <unordered_set>

namespace kablumers::route {
namespace {

/// Candidates in one tile of this many cells a side compete with each other.
constexpr int kTile = 4;
constexpr int kTileRivalry = 12;
constexpr int kNoise = 8;
constexpr int kWorthOfACellFarther = 3;

struct Candidate {
  Leg leg;
  int effort;
  int rank = 0;  ///< Lowest first.
};

void addBlasts(const Situation& situation, const Effort& effort, CreatureColour colour,
               std::vector<Candidate>& candidates) {
  const Board& board = situation.board();
  const int cells = -blastArea(colour, {}).left / kStageCell;
  std::unordered_set<std::uint64_t> effects{0};
  for (const Point cell : situation.reach(colour).air.cells()) {
    const Box area = blastArea(colour, cell);
    const auto hits = [&](const Box& redSwitch) { return redSwitch.overlaps(area); };
    const bool switches = !board.switched() && std::ranges::any_of(board.layout().switches, hits);
    if (!effects.insert(board.breakable().hashIn(area) * 2 + switches).second) continue;
    int least = effort.at(cell);
    for (const int dx : {-cells, 0, cells}) {
      for (const int dy : {-cells, 0, cells})
        least = std::min(least, effort.at(cell + Point{dx, dy}));
    }
    candidates.push_back({{Deed::blast, colour, cell}, switches ? 0 : least});
  }
}

/// A block is worth trying if someone can get onto it, if it might save a gem, or if it pushes a
/// waiting creature aside (a green one may be lifted out of a breakable block by it).
void addBlocks(const Situation& situation, const Effort& effort, CreatureColour colour,
               std::vector<Candidate>& candidates) {
  const Board& board = situation.board();
  Plane anyone(board.layout().rows());
  for (const CreatureColour other : board.colours()) anyone |= situation.reach(other).air;
  for (const Point cell : situation.reach(colour).air.cells()) {
    const Point top = cell + kUp * 2;
    const auto above = [&](const Board::Gem& gem) {
      return gem.state != Board::Gem::taken && gem.box.top < cell.y * kStageCell &&
             std::abs(gem.box.left - cell.x * kStageCell) < kPieceSide;
    };
    int least = CostField::kUnreached;
    for (const Point landing : {top, top + kLeft, top + kRight}) {
      if (anyone.hasCell(landing)) least = std::min(least, effort.at(landing));
    }
    const bool pushes = board.pushes({Deed::block, colour, cell});
    if (pushes || std::ranges::any_of(board.gems(), above))
      least = std::min(least, effort.at(cell));
    if (least != CostField::kUnreached) candidates.push_back({{Deed::block, colour, cell}, least});
  }
}

/// Moves the `count` candidates of lowest rank into `chosen`, each tile's later ones set back.
void takeSpread(std::vector<Candidate>& candidates, int count, std::vector<Leg>& chosen) {
  std::ranges::stable_sort(candidates, {}, &Candidate::rank);
  std::unordered_map<std::uint64_t, int> rivals;
  for (Candidate& candidate : candidates) {
    const Point cell = candidate.leg.cell;
    candidate.rank += kTileRivalry * rivals[mix(mix(1, cell.x / kTile), cell.y / kTile)]++;
  }
  std::ranges::stable_sort(candidates, std::greater(), &Candidate::rank);
  for (; count > 0 && !candidates.empty(); --count) {
    chosen.push_back(candidates.back().leg);
    candidates.pop_back();
  }
}

void choose(std::vector<Candidate> candidates, Point last, int quota, Random& random,
            std::vector<Leg>& chosen) {
  for (Candidate& candidate : candidates)
    candidate.rank = candidate.effort + random.whole(0, kNoise);
  takeSpread(candidates, quota - quota / 3, chosen);
  for (Candidate& candidate : candidates) {
    const Point away = candidate.leg.cell - last;
    // Beyond a jump from the last action lies what was within reach before it.
    constexpr int kJumpCells = 12;
    const int distance = std::abs(away.x) + 2 * std::abs(away.y);
    candidate.rank = kWorthOfACellFarther * std::abs(distance - kJumpCells) +
                     random.whole(0, kWorthOfACellFarther * kJumpCells);
  }
  takeSpread(candidates, quota / 3, chosen);
}

/// Adds a walk to the first of the cells on which the colour can stand.
void addWalk(const Situation& situation, CreatureColour colour, std::initializer_list<Point> cells,
             std::vector<Leg>& walks) {
  const Plane& ground = situation.reach(colour).ground;
  const auto found = std::ranges::find_if(cells, [&](Point cell) { return ground.hasCell(cell); });
  if (found != cells.end()) walks.push_back({Deed::go, colour, *found});
}

}  // namespace

std::vector<Leg> promisingActions(const Situation& situation, const Effort& effort, int quota,
                                  Random& random) {
  std::vector<std::vector<Candidate>> groups;
  for (const CreatureColour colour : situation.board().colours()) {
    if (canBlast(colour)) addBlasts(situation, effort, colour, groups.emplace_back());
    if (canBlock(colour)) addBlocks(situation, effort, colour, groups.emplace_back());
  }
  std::erase_if(groups, [](const auto& group) { return group.empty(); });
  std::vector<Leg> chosen;
  for (std::vector<Candidate>& group : groups) {
    const Point last = situation.plan().empty()
                           ? cellOf(situation.board().creature(*group.front().leg.colour).spot)
                           : situation.plan().back().cell;
    choose(std::move(group), last, quota / static_cast<int>(groups.size()), random, chosen);
  }
  return chosen;
}

/// A green creature waiting beside a breakable step at its feet may be pushed into it by a new blue
/// block, and is then lifted out of it, through anything, by more than a jump.
void addLiftWalks(const Situation& situation, std::vector<Leg>& walks) {
  const Board& board = situation.board();
  const bool pushable = std::ranges::any_of(board.colours(), pushesAside);
  if (!pushable || board.creature(CreatureColour::green).left == 0) return;
  const auto breakableAt = [&](Point cell) {
    return board.breakable().anyIn(Box::at(cell * kStageCell, {kStageCell, kStageCell}));
  };
  for (const Point cell : situation.reach(CreatureColour::green).ground.cells()) {
    const Point feet = cell + kDown;
    if (breakableAt(feet + kLeft) || breakableAt(feet + kRight * 2)) {
      walks.push_back({Deed::go, CreatureColour::green, cell});
    }
  }
}

std::vector<Leg> usefulWalks(const Situation& situation) {
  const Board& board = situation.board();
  const bool canSwitch = board.colours().size() > 1;
  std::vector<Leg> walks;
  if (canSwitch) addLiftWalks(situation, walks);
  for (const CreatureColour colour : board.colours()) {
    for (const Layout::Button& button : board.layout().buttons) {
      const Point top = cellAt(button.area.corner()) + kUp * 2;
      if (canSwitch) addWalk(situation, colour, {top, top + kLeft, top + kRight}, walks);
    }
    for (const Board::Gem& gem : board.gems()) {
      const Point at = cellAt(gem.box.corner());
      if (gem.state == Board::Gem::loose) {
        addWalk(situation, colour, {at, at + kLeft, at + kRight}, walks);
      }
      if (gem.state != Board::Gem::held || !canSwitch) continue;
      for (Point below = at; below.y < board.layout().rows(); ++below.y) {
        addWalk(situation, colour, {below, below + kLeft, below + kRight}, walks);
      }
    }
  }
  return walks;
}

}  // namespace kablumers::route
