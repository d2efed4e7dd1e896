/*
 * Builds the small world that the play tests share and steps it until something happens. The
 * constructor makes the room and its floor; begin() adds waiting creatures and starts the stage,
 * and play() goes on until one has control. ready() skips the stage and creates an active creature
 * directly.
 */
#include "yard.h"

#include "play/stage_start.h"

namespace kablumers {

Yard::Yard(Size size) {
  enterEmptyRoom(size);
  fill(Kind::oBigSteelBlock, {0, kFloor, size.width, 16});
}

void Yard::fill(Kind kind, const Box& area) {
  // Advances by each new piece's own box, row by row, so any piece size works; one that doesn't
  // divide the area sticks out over its edge.
  for (Point at = area.corner(); at.y < area.bottom();) {
    const Box piece = create(kind, at).box();
    at = piece.right() < area.right() ? Point{piece.right(), at.y}
                                      : Point{area.left, piece.bottom()};
  }
}

Point Yard::startOf(CreatureColour colour) {
  return {40 + 48 * static_cast<int>(colour), kStanding};
}

void Yard::begin(const ByColour<int>& counts) {
  for (const CreatureColour colour : kColourCycle) {
    if (counts[indexOf(colour)] > 0) waiting(colour, startOf(colour));
  }
  beginStage(*this, counts);
}

void Yard::play(const ByColour<int>& counts) {
  begin(counts);
  stepsUntilThereIs(Kind::oPlayerParent);
}

ActiveCreature& Yard::ready(CreatureColour colour, int x) {
  auto& creature = create<ActiveCreature>(kindsOf(colour).active, {x, kStanding});
  run(kStartGateSteps);
  return creature;
}

WaitingCreature& Yard::waiting(CreatureColour colour, Point at) {
  return create<WaitingCreature>(kindsOf(colour).waiting, at);
}

StageController& Yard::controller() const {
  // Dereferenced unchecked, so the stage must have begun.
  return *first<StageController>(Kind::oKablumerGameController);
}

Points Yard::positionsOf(Kind family) const {
  Points positions;
  for (const Instance* instance : all(family)) positions.push_back(instance->position());
  return positions;
}

int Yard::stepsUntil(const std::function<bool()>& condition) {
  constexpr int kPatience = 500;
  for (int steps = 1; steps <= kPatience; ++steps) {
    // Runs before it looks, so the smallest answer is 1, even if the condition held already.
    run();
    if (condition()) return steps;
  }
  return -1;
}

int Yard::stepsUntilThereIs(Kind family) {
  return stepsUntil([&] { return exists(family); });
}

int Yard::stepsUntilGone(Kind family) {
  return stepsUntil([&] { return !exists(family); });
}

}  // namespace kablumers
