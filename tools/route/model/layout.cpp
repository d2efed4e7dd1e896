/*
 * Sorts a stage's pieces into bit planes and lists for the coarse model. One pass over the pieces
 * collects terrain, buttons, switches, gems and beams; the constructor then derives what needs the
 * whole collection: deadly spots from the spikes, pads, the goal, and the buttons within a
 * crawler's reach. Beams on a circuit keep planes of their own, while endless ones go straight
 * into `deadly`.
 */
#include "route/model/layout.h"

#include <stdexcept>

#include "flow/stages/stage_legend.h"
#include "play/hazards/spikes.h"

namespace kablumers::route {
namespace {

/// How far inside its 16 px lane a beam is deadly.
constexpr int kBeamInset = 6;

}  // namespace

Box deadlyPartOf(const Box& span, Kind source) {
  // A downward span 16 px wide at x = 32 keeps the 4 px from 38 to 41.
  if (beamSource(source)->direction == kDown) {
    return {span.left + kBeamInset, span.top, span.width - 2 * kBeamInset, span.height};
  }
  return {span.left, span.top + kBeamInset, span.width, span.height - 2 * kBeamInset};
}

// `rows()` reads `size`, so `size` must stay declared ahead of the planes in the struct.
Layout::Layout(const Stage& stage)
    : size(stage.size),
      counts(stage.counts),
      fixed(rows()),
      breakable(rows()),
      noBlock(rows()),
      deadly(rows()),
      grazing(rows()) {
  if (size.width > kWidestRoom) {
    throw std::runtime_error("the finder takes stages of up to " +
                             std::to_string(kWidestRoom / kStageCell) + " columns");
  }
  for (const StagePiece& piece : stage.pieces) {
    addPiece(piece);
    if (const std::optional<Box> span = stage.beamFrom(piece)) addBeam(piece.kind, *span);
  }
  for (const Box& spike : spikes) {
    deadly.addSpotsAlwaysTouching(spike);
    grazing.addSpotsTouching(spike);
  }
  for (const CreatureColour colour : kColourCycle) {
    for (const StagePiece& creature : stage.waiting(colour)) {
      pads[indexOf(colour)] = leftSpotOf(creature.cell());
    }
  }
  // A plain goal wins over a gem goal and empties the gem list, though the holders stay in
  // `breakable` as terrain.
  const std::vector<StagePiece> plainGoals = stage.all(Kind::oTarget);
  goal = (plainGoals.empty() ? stage.all(Kind::oGemTarget) : plainGoals).front().area;
  if (!plainGoals.empty()) gems.clear();
  findCrawledButtons(stage);
}

// Cases that `break` reach the last line and become fixed terrain as well; those that `return` do
// not. A kind without a case counts as fixed unless it is a marker or a waiting creature.
void Layout::addPiece(const StagePiece& piece) {
  const Box& area = piece.area;
  switch (piece.kind) {
    using enum Kind;
    case oGemHaver:
    case oGemFlash: gems.push_back(area); [[fallthrough]];
    case oImpassableBlock:
    case oBlueBlock4:
    case oBlueBlock16:
    case oBlueBook64:
    case oDeepBlueBlock: return breakable.fill(area);
    case oSpike: return spikes.push_back(kSpikeBox + area.corner());
    case oSpikeRight: return spikes.push_back(kSpikeRightBox + area.corner());
    case oScreen: return noBlock.fill(area);
    case oStartingWhite: mirrored = true; return;
    case oStartingRed:
    case oStartingGreen:
    case oStartingBlue:
    case oStartingPanel: noBlock.fill(area + kUp * kPieceSide); break;
    case oRedButton: buttons.push_back({Circuit::red, area}); break;
    case oBlueButton: buttons.push_back({Circuit::blue, area}); break;
    case oRedSwitch: switches.push_back(area); break;
    case oFizzlet:
    case oLazerBitH: return;
    default:
      if (isMarker(piece.kind) || isWaitingCreature(piece.kind)) return;
  }
  fixed.fill(area);
}

void Layout::addBeam(Kind source, const Box& span) {
  const Box box = deadlyPartOf(span, source);
  if (source == Kind::oLazerBitH) {
    deadly.addSpotsTouching(box.joined(box + kLeft * kPieceSide));
    return;
  }
  // An odd length ends in a stub that nothing switches off.
  if (span.height % kPieceSide != 0) {
    // A span 40 px high leaves 8 over after whole 16 px pieces, so its lowest cell stays deadly.
    deadly.addSpotsTouching({box.left, box.bottom() - kStageCell, box.width, kStageCell});
  }
  const Circuit circuit = source == Kind::oBlueLazerTop ? Circuit::blue : Circuit::red;
  beams.push_back({circuit, source == Kind::oRedLazerTop, box, Plane(rows())});
  beams.back().spots.addSpotsTouching(box);
}

// Only breakable blocks and steel count as track. Buttons themselves lie in `fixed`, so none
// matches merely by its own area.
void Layout::findCrawledButtons(const Stage& stage) {
  if (stage.all(Kind::oFizzlet).empty()) return;
  Plane track = breakable;
  for (const StagePiece& steel : stage.all(Kind::oSteelBlock)) track.fill(steel.area);
  for (const Button& button : buttons) {
    if (track.anyIn(button.area.grown(kStageCell))) crawled[indexOf(button.circuit)] = true;
  }
}

}  // namespace kablumers::route
