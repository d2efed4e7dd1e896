/*
 * Compares a stage's counts with its pads, its mode with its goal and gem holders, and each beam
 * source with its receiver. checkStage runs the helpers in turn, and each adds what it finds to
 * the same StageErrors instead of stopping, so one run can report several slips. A pad is found
 * through the creature that the picture reader placed above it.
 */
#include "flow/stages/stage_checks.h"

#include <fmt/format.h>

#include "flow/stages/stage_legend.h"
#include "foundation/rooms.h"

namespace kablumers {
namespace {

constexpr std::size_t kGemsToClear = 3;

// Looks for the entry that brings this colour alone, so red gives 'R', and the panel 'S', which
// brings three colours, cannot match. The result is used unchecked: each colour needs a pad of its
// own in the legend.
char padSymbolOf(CreatureColour colour) {
  const std::vector alone{colour};
  return std::ranges::find(stageLegend(), alone, &LegendEntry::brings)->symbol;
}

void checkSize(const Stage& stage, StageErrors& errors) {
  if (stage.size.width >= kPlayArea.width && stage.size.height >= kPlayArea.height) return;
  errors.inPicture(fmt::format("the picture is {} by {} cells; make it at least {} by {}",
                               stage.size.width / kStageCell, stage.size.height / kStageCell,
                               kPlayArea.width / kStageCell, kPlayArea.height / kStageCell));
}

// The creature is among the pieces and overlaps itself, so a clear place counts 1. Its area starts
// 16 px above the pad: a pad in row 1 puts the top at 8 - 16 = -8, outside the picture.
void checkHeadroom(const Stage& stage, const StagePiece& creature, StageErrors& errors) {
  const auto sharers = std::ranges::count_if(
      stage.pieces, [&](const StagePiece& piece) { return piece.area.overlaps(creature.area); });
  if (sharers > 1 || creature.area.top < 0) {
    errors.atCell(creature.cell() + kDown * 2, "leave two rows of air above this pad");
  }
}

void checkColour(const Stage& stage, CreatureColour colour, StageErrors& errors) {
  const std::string_view word = kColourWords[indexOf(colour)];
  const std::vector<StagePiece> waiting = stage.waiting(colour);
  if (waiting.empty()) {
    if (stage.counts[indexOf(colour)] == 0) return;
    errors.inPicture(
        fmt::format("{} has a count but no pad; add a '{}'", word, padSymbolOf(colour)));
    return;
  }
  // A creature stands two cells above its pad, so this leads back to the pad's own cell.
  const Point pad = waiting.back().cell() + kDown * 2;
  // A panel brings no creature for a colour without a count, so only a single pad can get here
  // with zero.
  if (stage.counts[indexOf(colour)] == 0) {
    errors.atCell(pad, fmt::format("{} has a pad but no count; remove it or give one", word));
  } else if (waiting.size() > 1) {
    errors.atCell(pad, fmt::format("{} has more than one pad; keep one", word));
  }
  checkHeadroom(stage, waiting.back(), errors);
}

void checkGoal(const Stage& stage, StageErrors& errors) {
  const bool gemMode = stage.id.mode == GameMode::gem;
  const Kind goal = gemMode ? Kind::oGemTarget : Kind::oTarget;
  if (stage.all(goal).size() != 1) {
    errors.inPicture(fmt::format("the stage needs one goal '{}', and has {}", symbolOf(goal),
                                 stage.all(goal).size()));
  }
  if (gemMode && !stage.all(Kind::oTarget).empty()) {
    errors.atCell(stage.all(Kind::oTarget)[0].cell(), "a gem stage has no plain goal; remove it");
  }
  const std::size_t gems = stage.all(Kind::oGemHaver).size() + stage.all(Kind::oGemFlash).size();
  if (!stage.all(Kind::oGemTarget).empty() && gems != kGemsToClear) {
    errors.inPicture(
        fmt::format("a gem goal needs {} gem holders, and the stage has {}", kGemsToClear, gems));
  }
}

void checkBeam(const Stage& stage, const StagePiece& source, StageErrors& errors) {
  const BeamSource& rule = *beamSource(source.kind);
  const bool down = rule.direction == kDown;
  const std::optional<Box> beam = stage.beamFrom(source);
  const auto endsBeam = [&](const StagePiece& receiver) {
    return receiver.area.corner() ==
           (down ? Point{beam->left, beam->bottom()} : Point{beam->right(), beam->top});
  };
  // The test for an empty beam must come first, because endsBeam reads the beam.
  if (!beam || std::ranges::none_of(stage.all(rule.receiver), endsBeam)) {
    errors.atCell(source.cell(), fmt::format("put a receiver '{}' straight {} this, after a gap",
                                             symbolOf(rule.receiver), down ? "below" : "right of"));
  } else if (beam->width % kPieceSide != 0) {
    // Widths are in pixels: 32 passes, while 24, three cells, leaves 8 over.
    errors.atCell(source.cell(), "make this horizontal beam an even number of cells long");
  }
}

}  // namespace

void checkStage(const Stage& stage, StageErrors& errors) {
  checkSize(stage, errors);
  for (const CreatureColour colour : kColourCycle) checkColour(stage, colour, errors);
  checkGoal(stage, errors);
  for (const StagePiece& piece : stage.pieces) {
    if (beamSource(piece.kind)) checkBeam(stage, piece, errors);
  }
}

}  // namespace kablumers
