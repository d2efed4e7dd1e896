/*
 * Plays the legs of a plan on a coarse copy of a stage. A leg is first checked, then its block or
 * blast changes the solids, its creature is spent or walks, and at last creatures and gems fall.
 * Solids are kept in a fixed and a breakable plane, while held buttons and the red switch decide
 * which beams are deadly. When play returns false the board may be changed part of the way, so it
 * must not be played further.
 */
#include "route/model/board.h"

#include "play/creatures/blast.h"

namespace kablumers::route {

// The planes are copied because legs change them; the layout is only pointed to and must outlive
// the board.
Board::Board(const Layout& layout)
    : layout_(&layout), fixed_(layout.fixed), breakable_(layout.breakable) {
  for (std::size_t i = 0; i < creatures_.size(); ++i) {
    creatures_[i] = {layout.counts[i], layout.pads[i]};
  }
  for (const Box& holder : layout.gems) gems_.push_back({Gem::held, holder});
}

std::vector<CreatureColour> Board::colours() const {
  std::vector<CreatureColour> alive;
  for (const CreatureColour colour : kColourCycle) {
    if (creature(colour).left > 0) alive.push_back(colour);
  }
  return alive;
}

bool Board::gemsIn() const {
  // Also true for a stage without gems.
  return std::ranges::all_of(gems_, [](const Gem& gem) { return gem.state == Gem::taken; });
}

std::optional<Circuit> Board::buttonUnder(CreatureColour colour) const {
  for (const Layout::Button& button : layout_->buttons) {
    // The creature's box is moved down by a pixel, because standing on a button only touches it
    // and does not overlap.
    if (button.area.overlaps(creatureAt(creature(colour).spot) + kDown)) return button.circuit;
  }
  return std::nullopt;
}

Plane Board::deadlyFor(CreatureColour colour) const {
  Plane deadly = layout_->deadly;
  for (const Layout::Beam& beam : layout_->beams) {
    // A held button turns its beam off for the other colours, but not for the creature standing on
    // it, which lets go as it sets off.
    const bool off = (beam.switchable && switched_) || layout_->crawled[indexOf(beam.circuit)] ||
                     (held(beam.circuit) && buttonUnder(colour) != beam.circuit);
    if (!off) deadly |= beam.spots;
  }
  return deadly;
}

Space Board::spaceFor(CreatureColour colour, Skill skill) const {
  Plane solid = fixed_;
  solid |= breakable_;
  Plane shunned = deadlyFor(colour);
  // Modest skill also keeps off the grazing spots and the cells of waiting creatures; perfect
  // skill shuns only what is deadly.
  if (skill == Skill::modest) shunned |= layout_->grazing;
  for (const CreatureColour other : colours()) {
    if (skill == Skill::modest && other != colour) {
      shunned.addSpotsTouching(squareAt(cellOf(creature(other).spot)));
    }
  }
  return {solid, shunned, layout_->size.width};
}

bool Board::play(const Leg& leg) {
  const CreatureColour colour = *leg.colour;
  if (leg.deed == Deed::block && layout_->noBlock.anyIn(squareAt(leg.cell))) return false;
  const Box square = squareAt(leg.cell);
  const auto inTheWay = [&](CreatureColour other) {
    return other != colour && squareAt(cellOf(creature(other).spot)).overlaps(square);
  };
  if (leg.deed == Deed::go && std::ranges::any_of(colours(), inTheWay)) return false;
  // A creature may pass spikes at 0 px, but it is not left to wait there.
  if (leg.deed == Deed::go && layout_->grazing.has(waitingSpot(spaceFor(colour, Skill::perfect),
                                                               layout_->grazing, leg.cell))) {
    return false;
  }
  if (leg.deed == Deed::block) {
    // The block must be in its plane before anyone is pushed, since a green creature lifts itself
    // out of the new block too.
    placeBlock(colour, square);
    for (const CreatureColour other : colours()) {
      if (other == colour) continue;
      // A block that overlaps a creature's body pushes it; one that only cuts into its cell
      // refuses the leg.
      if (creatureAt(creature(other).spot).overlaps(square)) {
        if (!pushAside(other, colour, square)) return false;
      } else if (inTheWay(other)) {
        return false;
      }
    }
  }
  // Leaving a button builds its beams anew, even while another of its circuit is held.
  if (const std::optional<Circuit> circuit = buttonUnder(colour)) {
    // This comes before the blast and the walk, so that a blast can set the switch again and
    // walkTo can hold the button again.
    held_[indexOf(*circuit)] = false;
    if (circuit == Circuit::red) switched_ = false;
  }

  if (leg.deed == Deed::blast) blast(blastArea(colour, leg.cell));
  if (leg.spendsCreature()) {
    // The colour's next creature starts from the pad.
    creatures_[indexOf(colour)] = {creature(colour).left - 1, layout_->pads[indexOf(colour)]};
  } else {
    walkTo(colour, leg.cell);
  }
  // Creatures settle first, because a falling gem is caught at the spots where they end up.
  return std::ranges::all_of(creatures_, [&](Creature& one) { return dropCreature(one); }) &&
         std::ranges::all_of(gems_, [&](Gem& gem) { return dropGem(gem); });
}

void Board::blast(const Box& area) {
  breakable_.clear(area);
  for (const Box& redSwitch : layout_->switches) switched_ |= redSwitch.overlaps(area);
  for (Gem& gem : gems_) {
    if (gem.state != Gem::held || !gem.box.overlaps(area)) continue;
    // The holder's own solid goes as well, or the gem would rest on it.
    breakable_.clear(gem.box);
    gem.state = Gem::loose;
  }
}

void Board::placeBlock(CreatureColour colour, Box block) {
  (colour == CreatureColour::deepBlue ? breakable_ : fixed_).fill(block);
  // With a stage 640 px wide, a block whose right edge is at 100 gets a twin with its left edge at
  // 540. The twin is fixed even for deep blue, and moves up a cell if it would touch a place that
  // takes no block.
  if (!layout_->mirrored || colour == CreatureColour::green) return;
  block.left = layout_->size.width - block.right();
  fixed_.fill(layout_->noBlock.anyIn(block) ? block + kUp * kStageCell : block);
}

void Board::walkTo(CreatureColour colour, Point cell) {
  creatures_[indexOf(colour)].spot =
      waitingSpot(spaceFor(colour, Skill::perfect), layout_->grazing, cell);
  if (const std::optional<Circuit> circuit = buttonUnder(colour)) held_[indexOf(*circuit)] = true;
}

bool Board::pushes(const Leg& leg) const {
  const auto inBlock = [&](CreatureColour other) {
    return other != leg.colour && creatureAt(creature(other).spot).overlaps(squareAt(leg.cell));
  };
  // The last creature of a colour pushes nobody, as in pushAside.
  return leg.deed == Deed::block && pushesAside(*leg.colour) && creature(*leg.colour).left > 1 &&
         std::ranges::any_of(colours(), inBlock);
}

bool Board::pushAside(CreatureColour pushedColour, CreatureColour by, const Box& block) {
  constexpr int kPushPerStep = 4;
  Creature& pushed = creatures_[indexOf(pushedColour)];
  Box box = creatureAt(pushed.spot);
  const int x = box.left - kCreatureBox.left;
  // After the last block of a colour the next colour may take over before the block pushes it.
  if (!pushesAside(by) || creature(by).left == 1) return false;
  const int direction = block.left < x ? 1 : block.left > x ? -1 : 0;
  const bool lifts = pushedColour == CreatureColour::green;
  // Each step it is pushed a little, and then a green one lifts itself out of any breakable block,
  // the new deep blue one included.
  while (box.overlaps(block)) {
    const int left = direction > 0 ? block.right() - box.left : box.right() - block.left;
    // The last step is shortened to end flush with the block: 10 px are covered as 4, 4 and 2.
    box.left += direction * std::min(left, kPushPerStep);
    if (lifts && breakable_.anyIn(box)) {
      if (!liftOutOfBreakable(box)) return false;
      break;
    }
    // A block straight over the creature gives no direction, and without this return the loop
    // would never end.
    if (direction == 0) return false;
  }
  // Only the final place is tested, not the way there.
  if (solidIn(box) || box.left < 0 || box.right() > layout_->size.width) return false;
  // The spot is still the old one here, so this lets go of the button that the creature is pushed
  // off; the new spot may hold another.
  if (const std::optional<Circuit> circuit = buttonUnder(pushedColour)) {
    held_[indexOf(*circuit)] = false;
  }
  pushed.spot = {box.left / kSpotWidth, (box.bottom() - kPieceSide) / kStageCell};
  if (const std::optional<Circuit> circuit = buttonUnder(pushedColour)) {
    held_[indexOf(*circuit)] = true;
  }
  return true;
}

bool Board::liftOutOfBreakable(Box& box) const {
  constexpr int kHighestLift = 16;
  for (int lift = 1; lift <= kHighestLift; ++lift) {
    // A free lift is taken at once and the larger ones are tried from there, so they add up: if 15
    // is the first free one, 16 more may follow, 31 px in all.
    if (!breakable_.anyIn(box + kUp * lift)) box = box + kUp * lift;
  }
  // It falls back pixel by pixel; the model follows it once its feet are on a cell's edge.
  while (box.bottom() % kStageCell != 0) {
    if (solidIn(box + kDown)) return false;
    box = box + kDown;
  }
  return true;
}

bool Board::solidIn(const Box& area) const { return fixed_.anyIn(area) || breakable_.anyIn(area); }

bool Board::dropCreature(Creature& creature) const {
  while (creature.left > 0 && !solidIn(creatureAt(creature.spot) + kDown)) {
    ++creature.spot.y;
    // Falling out of the plane's rows or into a deadly spot loses the creature; beams do not count
    // here.
    if (!fixed_.hasRow(creature.spot.y) || layout_->deadly.has(creature.spot)) return false;
  }
  return true;
}

bool Board::dropGem(Gem& gem) const {
  const auto touchesGem = [&](const Box& box) { return box.overlaps(gem.box); };
  const auto catches = [&](const Creature& one) {
    return one.left > 0 && touchesGem(creatureAt(one.spot));
  };
  while (gem.state == Gem::loose) {
    // Catching is tested before spikes and ground, so a gem that touches both a creature and a
    // spike is taken.
    if (std::ranges::any_of(creatures_, catches)) {
      gem.state = Gem::taken;
    } else if (gem.box.top > layout_->size.height ||
               std::ranges::any_of(layout_->spikes, touchesGem)) {
      return false;
    } else if (solidIn(gem.box + kDown)) {
      // The gem stays loose where it rests, and later legs let it fall further if the ground goes.
      break;
    } else {
      gem.box.top += kStageCell;
    }
  }
  return true;
}

std::uint64_t Board::hash() const {
  std::uint64_t sum = breakable_.hash(fixed_.hash(switched_));
  for (const bool circuitHeld : held_) sum = mix(sum, circuitHeld);
  for (const Creature& one : creatures_) sum = mix(mix(mix(sum, one.left), one.spot.x), one.spot.y);
  for (const Gem& gem : gems_) sum = mix(sum, gem.state);
  return sum;
}

std::vector<std::size_t> pushingLegs(const Layout& layout, const Plan& route) {
  std::vector<std::size_t> numbers;
  Board board(layout);
  for (std::size_t i = 0; i < route.size(); ++i) {
    const Leg& leg = route[i];
    // Relies on the order of Deed: whatever comes after go is not played on the board.
    if (leg.deed > Deed::go || !leg.colour) continue;
    // Must be asked before play, which moves the creatures and uses up the counter.
    if (board.pushes(leg)) numbers.push_back(i + 1);
    if (!board.play(leg)) break;
  }
  return numbers;
}

Box blastArea(CreatureColour colour, Point cell) {
  return (colour == CreatureColour::pink ? kPinkBlastBox : kBlastBox) + cell * kStageCell;
}

std::vector<Point> spotsOnTopOf(const Box& piece) {
  std::vector<Point> spots;
  const int row = (piece.top - kPieceSide) / kStageCell;
  // Starts at the first spot whose creature reaches past the piece's left edge; merely touching an
  // edge is not standing on it.
  for (int x = (piece.left - kCreatureBox.width) / kSpotWidth + 1; x * kSpotWidth < piece.right();
       ++x) {
    spots.push_back({x, row});
  }
  return spots;
}

}  // namespace kablumers::route
