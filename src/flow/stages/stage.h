#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "flow/stages/stage_id.h"
#include "play/creatures/colour_kinds.h"

namespace kablumers {

/// The side of the cell that one character of a stage's picture stands for.
inline constexpr int kStageCell = 8;
/// The side of most pieces: two cells.
inline constexpr int kPieceSide = 16;

/// The column and row of the cell that holds a pixel.
constexpr Point cellAt(Point pixel) {
  return {floorDiv(pixel.x, kStageCell), floorDiv(pixel.y, kStageCell)};
}

/// What a stage sets on a turret; what it leaves out keeps the turret's default.
struct TurretSetting {
  std::optional<int> interval;
  std::optional<int> timer;
  std::optional<int> zxvel;
  std::optional<int> zyvel;

  bool operator==(const TurretSetting&) const = default;
};

struct StagePiece {
  Kind kind{};
  Box area;                  ///< The cells that it covers, in room pixels.
  std::string_view picture;  ///< Replaces its own picture, if not empty.
  TurretSetting turret;
  bool startsLeft = false;  ///< For a crawler.

  Point cell() const { return cellAt(area.corner()); }
};

/// A stage as its file describes it.
struct Stage {
  StageId id;
  std::string idea;
  std::string room;
  ByColour<int> counts{};
  Size size;
  std::vector<StagePiece> pieces;  ///< In the order in which the room creates them.

  std::vector<StagePiece> all(Kind kind) const;
  /// The waiting creatures of a colour; a sound stage has one at most.
  std::vector<StagePiece> waiting(CreatureColour colour) const {
    return all(kindsOf(colour).waiting);
  }
  int creatures() const;
  /// The space between a beam's source and the first receiver of its kind that lies in its way.
  /// Nothing if the piece is no source or its beam would never end.
  std::optional<Box> beamFrom(const StagePiece& source) const;
};

/// What stage files call each colour.
inline constexpr ByColour<std::string_view> kColourWords{"red", "pink", "green", "blue",
                                                         "deepblue"};

/// A piece from which a beam runs to a receiver.
struct BeamSource {
  Kind kind;
  Kind receiver;
  Point direction;
};
const BeamSource* beamSource(Kind kind);

bool isTurret(Kind kind);
bool isWaitingCreature(Kind kind);

}  // namespace kablumers
