/*
 * Takes a stage file from text to a finished Stage. parseStage splits the text at the first empty
 * line, reads the header, then the picture, checks the result, adds the markers, puts the pieces
 * in creation order and gives the turrets their settings. These steps share one StageErrors, so
 * their slips are thrown together at the end. loadStageHeader stops after the header, and stagesIn
 * finds the files by name.
 */
#include "flow/stages/stage_reader.h"

#include <fmt/format.h>

#include <filesystem>
#include <tuple>

#include "engine/files.h"
#include "flow/stages/stage_checks.h"
#include "flow/stages/stage_header.h"
#include "flow/stages/stage_picture.h"

namespace kablumers {
namespace {

constexpr std::string_view kExtension = ".stage";

std::string pathOf(const std::string& folder, StageId id) {
  return fmt::format("{}/{}{}", folder, id.name(), kExtension);
}

/// A piece sees, as it is created, only those before it: steel looks for pads and goals, blocks for
/// steel, emitters for receivers, and creatures for all that they stand on or in.
int creationRank(Kind kind) {
  using enum Kind;
  static const std::vector<Kind> kFirst[] = {
      {oStartingRed, oStartingGreen, oStartingBlue, oStartingPanel, oTarget, oGemTarget},
      {oBigSteelBlock},
      {oSteelBlock},
      {oRedLazerBottom, oBlueLazerBottom, oRedThingerRight},
      {oBlueBook64, oBlueBlock16, oBlueBlock4, oImpassableBlock, oDeepBlueBlock, oGemHaver,
       oGemFlash, oRedSwitch},
  };
  int rank = 0;
  for (const std::vector<Kind>& group : kFirst) {
    if (std::ranges::count(group, kind) > 0) return rank;
    ++rank;
  }
  // With no group matched, rank is 5: other pieces stay there, turrets get 6 and waiting creatures
  // 7, so creatures come last.
  if (isWaitingCreature(kind)) return rank + 2;
  return isTurret(kind) ? rank + 1 : rank;
}

void sortForCreation(Stage& stage, const std::vector<Point>& turretOrder) {
  // Each key once, not at every comparison, and the pieces moved once, not at every step of the
  // sort: sorting was much of what a stage cost to read. The last place keeps equals in order.
  std::vector<std::tuple<int, std::ptrdiff_t, int, int, std::size_t>> order;
  order.reserve(stage.pieces.size());
  for (std::size_t place = 0; place < stage.pieces.size(); ++place) {
    const StagePiece& piece = stage.pieces[place];
    const bool turret = isTurret(piece.kind);
    // A turret's place in the list, or the list's size if it is not named. With "12,20 14,20" the
    // turret at 14,20 gets 1 and an unnamed one gets 2, so the unnamed follow, from top to bottom
    // and then left to right. Other pieces get zeros and keep their order within a rank.
    const auto listed = std::ranges::find(turretOrder, piece.cell()) - turretOrder.begin();
    order.emplace_back(creationRank(piece.kind), turret ? listed : 0, turret ? piece.area.top : 0,
                       turret ? piece.area.left : 0, place);
  }
  std::ranges::sort(order);
  // No room to spare, for the pieces of the stage in play.
  std::vector<StagePiece> sorted;
  sorted.reserve(order.size());
  for (const auto& entry : order) sorted.push_back(std::move(stage.pieces[std::get<4>(entry)]));
  stage.pieces = std::move(sorted);
}

void setTurrets(Stage& stage, const StageHeader& header, StageErrors& errors) {
  std::vector<Point> cells;
  for (StagePiece& piece : stage.pieces) {
    if (!isTurret(piece.kind)) continue;
    // The number of turrets so far is the index of the setting, so the pieces must be sorted by
    // now. With three turrets and two settings the third keeps its defaults, and the mismatch is
    // reported below.
    if (cells.size() < header.turrets.size()) piece.turret = header.turrets[cells.size()];
    cells.push_back(piece.cell());
  }
  if (cells.size() != header.turrets.size()) {
    errors.inPicture(fmt::format("the picture has {} turrets, but \"turrets:\" lists {} settings",
                                 cells.size(), header.turrets.size()));
  }
  for (const Point cell : header.turretOrder) {
    if (std::ranges::count(cells, cell) > 0) continue;
    errors.atCell(cell, "\"turret-order:\" names this, which is not the top-left of a turret");
  }
}

void addMarkers(Stage& stage, const StageHeader& header, StageErrors& errors) {
  for (const StagePiece& marker : header.markers) {
    if (!Box::at({}, stage.size).contains(marker.area.corner())) {
      errors.atCell(marker.cell(), "the header places a piece here, outside the picture");
    }
    stage.pieces.push_back(marker);
  }
}

}  // namespace

Stage parseStage(StageId id, std::string_view text, const std::string& file) {
  std::vector<std::string_view> lines = linesOf(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const auto headerEnd = std::ranges::find(lines, "");
  const auto picture =
      std::find_if_not(headerEnd, lines.end(), [](auto row) { return row.empty(); });
  StageErrors errors(file, static_cast<int>(picture - lines.begin()) + 1);
  if (picture == lines.end()) errors.add(1, 1, "write the header, an empty line, then the picture");
  // Nothing below can do without a picture: its reader takes the width from the first row.
  errors.throwIfAny();

  const StageHeader header = readStageHeader({lines.begin(), headerEnd}, errors);
  Stage stage{.id = id, .idea = header.idea, .room = header.room, .counts = header.counts};
  // The counts must be in the stage by now, as they decide which creatures a panel brings.
  readStagePicture({picture, lines.end()}, stage, errors);
  checkStage(stage, errors);
  // Markers join after the checks, so one that lies over a creature's place does not count as
  // blocking it.
  addMarkers(stage, header, errors);
  sortForCreation(stage, header.turretOrder);
  setTurrets(stage, header, errors);
  errors.throwIfAny();
  return stage;
}

Stage loadStage(const std::string& folder, StageId id) {
  const std::string path = pathOf(folder, id);
  // The text may go once this returns: the stage has its own copies of the header's strings, and
  // its picture names point into the legend.
  return parseStage(id, readFile(path), path);
}

StageHeader loadStageHeader(const std::string& folder, StageId id) {
  const std::string path = pathOf(folder, id);
  // The lines are views into this text, so it has to outlive them.
  const std::string text = readFile(path);
  const std::vector<std::string_view> lines = linesOf(text);
  FileErrors errors(path);
  StageHeader header = readStageHeader({lines.begin(), std::ranges::find(lines, "")}, errors);
  errors.throwIfAny();
  return header;
}

std::vector<StageId> stagesIn(const std::string& folder) {
  std::vector<StageId> ids;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != kExtension) continue;
    const std::optional<StageId> id = StageId::named(entry.path().stem().string());
    if (!id) throw std::runtime_error(entry.path().string() + ": name it like normal-07.stage");
    ids.push_back(*id);
  }
  std::ranges::sort(ids);
  return ids;
}

}  // namespace kablumers
