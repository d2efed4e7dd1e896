/*
 * Lets a stage run with no keys held and reports the first colour whose starting box, grown by the
 * clearance, a deadly hazard touches. It does so for the stage as given and, if that finds
 * nothing, for a copy without its breakable blocks and fizzlets.
 */
#include "route/proof/pad_safety.h"

#include "route/proof/course.h"

namespace kablumers::route {
namespace {

/// Long enough for the slowest turret, and for a crawler to go round a large stage.
constexpr int kStepsWatched = 1500;

std::optional<CreatureColour> watchPads(const Content& content, const Stage& stage) {
  Playthrough run(content, stage);
  std::vector<std::pair<CreatureColour, Box>> pads;
  for (const CreatureColour colour : kColourCycle) {
    // The boxes are copied before the first step and stay put, so the pads are watched even if
    // their creatures move or die. A colour without a creature is skipped.
    if (run.creature(colour))
      pads.emplace_back(colour, run.creature(colour)->box().grown(kClearance));
  }
  for (int step = 0; step < kStepsWatched; ++step) {
    for (const Instance* hazard : run.deadlyHazards()) {
      for (const auto& [colour, box] : pads) {
        if (box.overlaps(hazard->box())) return colour;
      }
    }
    run.hold(kNoKeys, 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<CreatureColour> findUnsafePad(const Content& content, const Stage& stage) {
  if (const std::optional<CreatureColour> colour = watchPads(content, stage)) return colour;
  Stage blasted = stage;
  std::erase_if(blasted.pieces, [&](const StagePiece& piece) {
    const bool breaks = content.objects[piece.kind].isA[indexOf(Kind::oImpassableBlock)];
    return breaks || piece.kind == Kind::oFizzlet;
  });
  return watchPads(content, blasted);
}

}  // namespace kablumers::route
