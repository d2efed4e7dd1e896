#pragma once

#include <span>

#include "flow/stages/line_scanner.h"
#include "flow/stages/stage.h"

namespace kablumers {

/// The `key: value` lines at the top of a stage file.
struct StageHeader {
  std::string idea;
  std::string room;
  ByColour<int> counts{};
  std::vector<TurretSetting> turrets;
  std::vector<Point> turretOrder;  ///< The cells of the turrets that come first.
  std::vector<StagePiece> markers;
};

StageHeader readStageHeader(std::span<const std::string_view> lines, FileErrors& errors);

}  // namespace kablumers
