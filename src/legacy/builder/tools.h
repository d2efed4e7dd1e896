#pragma once

#include <array>

#include "foundation/game.h"

namespace kablumers {

/// A picture of the builder's. It knows no graphics modes, only cinema mode.
struct BuilderLook {
  std::string_view plain;
  std::string_view cinema = plain;

  std::string_view in(const Game& game) const {
    return game.exists(Kind::oCinemaObject) ? cinema : plain;
  }
};

inline constexpr BuilderLook kBuilderSteel{"sBigSteel", "sBigSteel16"};

/// Something that the builder can place.
struct Tool {
  BuilderLook look;
  Kind dummy;  ///< Stands for it while editing.
  Kind piece;  ///< Stands for it in a test play.
};

/// In the order in which the cursor offers them.
inline constexpr auto kTools = std::to_array<Tool>({
    {{"sBigBlue4"}, Kind::oDummy2x2, Kind::oBlueBlock4Building},
    {{"sBigBlue64"}, Kind::oDummy8x8, Kind::oBlueBlock64Building},
    {kBuilderSteel, Kind::oDummySteel, Kind::oBigSteelBlockBuilding},
    {{"sSpikeUp"}, Kind::oDummySpike, Kind::oSpikeBuilding},
    {{"sStartingPanel"}, Kind::oDummyStartingPanel, Kind::oStartingPanelBuilding},
    {{"sTargetPanel"}, Kind::oDummyTargetPanel, Kind::oTargetBuilding},
});

}  // namespace kablumers
