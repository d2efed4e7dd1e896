#pragma once

#include <span>

#include "flow/stages/stage.h"

namespace kablumers {

/// What a character of a stage's picture stands for.
struct LegendEntry {
  char symbol;
  Size cells;
  Kind kind;
  /// The waiting creatures that stand on it, one for every 16 px from the left.
  std::vector<CreatureColour> brings;
  std::string_view picture;
  bool startsLeft = false;
};

/// Where entries share a symbol, the largest comes first.
std::span<const LegendEntry> stageLegend();
/// The first symbol for a kind that the legend holds.
char symbolOf(Kind kind);

inline constexpr char kAirSymbol = '.';
/// Air too, but only along a beam, which they show to the reader.
inline constexpr std::string_view kBeamSymbols = "|-";

/// A piece that has no body or lies under blocks. A header line of this key gives its cells.
struct MarkerEntry {
  std::string_view key;
  Kind kind;
};

std::span<const MarkerEntry> stageMarkers();
bool isMarker(Kind kind);

}  // namespace kablumers
