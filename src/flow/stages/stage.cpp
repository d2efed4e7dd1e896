/*
 * Answers questions about a stage's pieces without running the stage. The beam search looks up the
 * rule for a source kind, gathers the receivers that the rule names and walks from the source
 * towards the stage's edge until it meets one. The other functions sort kinds into groups or count
 * creatures.
 */
#include "flow/stages/stage.h"

#include <iterator>
#include <numeric>

namespace kablumers {

std::vector<StagePiece> Stage::all(Kind kind) const {
  std::vector<StagePiece> found;
  std::ranges::copy_if(pieces, std::back_inserter(found),
                       [&](const StagePiece& piece) { return piece.kind == kind; });
  return found;
}

int Stage::creatures() const { return std::accumulate(counts.begin(), counts.end(), 0); }

// Gives nothing for a piece that is not a beam source, or when no receiver lies on the path.
std::optional<Box> Stage::beamFrom(const StagePiece& source) const {
  const BeamSource* rule = beamSource(source.kind);
  if (!rule) return std::nullopt;
  const std::vector<StagePiece> receivers = all(rule->receiver);
  // Starts one piece side along from the source, so the beam does not cover the source itself.
  const Box first = source.area + rule->direction * kPieceSide;
  // Moves a piece-sized box one cell at a time. Leaving the stage ends the search, which also
  // bounds it when there are no receivers.
  for (Box next = first; next.overlaps(Box::at({}, size));
       next = next + rule->direction * kStageCell) {
    for (const StagePiece& receiver : receivers) {
      if (!receiver.area.overlaps(next)) continue;
      // The beam ends where the receiver begins: if that lies 80 below the first box, the beam is
      // one piece side wide and 80 tall.
      const Point extent = receiver.area.corner() - first.corner();
      const Box beam =
          Box::at(first.corner(), rule->direction == kDown ? Size{kPieceSide, extent.y}
                                                           : Size{extent.x, kPieceSide});
      // A receiver right next to the source leaves no length between them, and so no beam.
      return beam.empty() ? std::nullopt : std::optional(beam);
    }
  }
  return std::nullopt;
}

const BeamSource* beamSource(Kind kind) {
  // The last two sources share a receiver kind, so the table can be searched by source but not the
  // other way round.
  static constexpr BeamSource kSources[] = {
      {Kind::oRedLazerTop, Kind::oRedLazerBottom, kDown},
      {Kind::oBlueLazerTop, Kind::oBlueLazerBottom, kDown},
      {Kind::oRedThingerLeft, Kind::oRedThingerRight, kRight},
      {Kind::oLazerBitH, Kind::oRedThingerRight, kRight},
  };
  const auto found = std::ranges::find(kSources, kind, &BeamSource::kind);
  return found == std::end(kSources) ? nullptr : found;
}

bool isTurret(Kind kind) {
  return kind == Kind::oTurretBlasterTop || kind == Kind::oTurretBlasterBottom ||
         kind == Kind::oTurretBlasterLeft || kind == Kind::oTurretBlasterRight;
}

bool isWaitingCreature(Kind kind) {
  return std::ranges::count(kColourKinds, kind, &ColourKinds::waiting) > 0;
}

}  // namespace kablumers
