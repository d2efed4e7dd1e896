#include "flow/stages/stage_picture.h"

#include <fmt/format.h>

#include <array>

#include "engine/enum_name.h"
#include "flow/stages/stage_legend.h"

namespace kablumers {
namespace {

/// The characters of a picture. Each piece that is recognised is taken out of it, leaving air.
class Grid {
 public:
  Grid(std::span<const std::string_view> rows, StageErrors& errors)
      : rows_(rows.begin(), rows.end()) {
    for (int row = 1; row < size().height; ++row) {
      const int length = static_cast<int>(rows_[row].size());
      if (length != size().width) {
        errors.atCell(
            {std::min(length, size().width), row},
            fmt::format("this row has {} cells; make it {}, like the first", length, size().width));
      }
      rows_[row].resize(size().width, length > 0 ? rows_[row].back() : kAirSymbol);
    }
  }

  Size size() const { return {static_cast<int>(rows_[0].size()), static_cast<int>(rows_.size())}; }
  char operator[](Point cell) const {
    return Box::at({}, size()).contains(cell) ? rows_[cell.y][cell.x] : kAirSymbol;
  }

  /// Takes out the cells if all of them hold the symbol.
  bool take(const Box& cells, char symbol) {
    for (int y = cells.top; y < cells.bottom(); ++y) {
      for (int x = cells.left; x < cells.right(); ++x) {
        if ((*this)[{x, y}] != symbol) return false;
      }
    }
    for (int y = cells.top; y < cells.bottom(); ++y) {
      rows_[y].replace(cells.left, cells.width, cells.width, kAirSymbol);
    }
    return true;
  }

  /// Takes out a cell and all of its symbol that adjoin it, so that one slip gives one error.
  void takePatch(Point start) {
    const char symbol = (*this)[start];
    for (std::vector<Point> open{start}; !open.empty();) {
      const Point cell = open.back();
      open.pop_back();
      if (!take(Box::at(cell, {1, 1}), symbol)) continue;
      for (const Point side : {kLeft, kRight, kUp, kDown}) open.push_back(cell + side);
    }
  }

  /// Visits, in reading order, the cells that are not air by the time that their turn comes.
  template <class Visit>
  void forEachCell(Visit visit) {
    for (int y = 0; y < size().height; ++y) {
      for (int x = 0; x < size().width; ++x) {
        if (rows_[y][x] != kAirSymbol) visit(Point{x, y}, rows_[y][x]);
      }
    }
  }

 private:
  std::vector<std::string> rows_;
};

void place(const LegendEntry& entry, Point cell, Stage& stage) {
  const Box area =
      Box::at(cell * kStageCell, {entry.cells.width * kStageCell, entry.cells.height * kStageCell});
  stage.pieces.push_back(
      {.kind = entry.kind, .area = area, .picture = entry.picture, .startsLeft = entry.startsLeft});
  Box place{area.left, area.top - kPieceSide, kPieceSide, kPieceSide};
  for (const CreatureColour colour : entry.brings) {
    // A panel may have spare places; a single pad without a count is a slip for the checks to find.
    if (entry.brings.size() == 1 || stage.counts[indexOf(colour)] > 0) {
      stage.pieces.push_back({kindsOf(colour).waiting, place});
    }
    place = place + kRight * kPieceSide;
  }
}

void takeDrawnBeams(Grid& grid, const Stage& stage) {
  for (const StagePiece& source : stage.pieces) {
    const std::optional<Box> beam = stage.beamFrom(source);
    if (!beam) continue;
    grid.forEachCell([&](Point cell, char symbol) {
      if (beam->contains(cell * kStageCell) && kBeamSymbols.find(symbol) != std::string::npos) {
        grid.take(Box::at(cell, {1, 1}), symbol);
      }
    });
  }
}

std::string whyLeftOver(char symbol) {
  if (kBeamSymbols.find(symbol) != std::string::npos) {
    return fmt::format("'{}' lies on no beam; use '{}' for air", symbol, kAirSymbol);
  }
  const auto entry = std::ranges::find(stageLegend(), symbol, &LegendEntry::symbol);
  if (entry == stageLegend().end()) {
    return fmt::format("'{}' stands for no piece; use '{}' for air", symbol, kAirSymbol);
  }
  return fmt::format("'{}' comes in pieces of {} by {} cells, and these make no whole one{}",
                     symbol, entry->cells.width, entry->cells.height,
                     entry->kind == Kind::oBigSteelBlock ? "; use '+' for odd cells" : "");
}

}  // namespace

void readStagePicture(std::span<const std::string_view> rows, Stage& stage, StageErrors& errors) {
  Grid grid(rows, errors);
  stage.size = {grid.size().width * kStageCell, grid.size().height * kStageCell};
  // Pieces only ever turn into air, so each symbol's cells are found once, in reading order.
  std::array<std::vector<Point>, 256> cellsOf;
  grid.forEachCell([&](Point cell, char symbol) {
    cellsOf[static_cast<unsigned char>(symbol)].push_back(cell);
  });
  for (const LegendEntry& entry : stageLegend()) {
    for (const Point cell : cellsOf[static_cast<unsigned char>(entry.symbol)]) {
      if (grid.take(Box::at(cell, entry.cells), entry.symbol)) place(entry, cell, stage);
    }
  }
  takeDrawnBeams(grid, stage);
  grid.forEachCell([&](Point cell, char symbol) {
    errors.atCell(cell, whyLeftOver(symbol));
    grid.takePatch(cell);
  });
}

}  // namespace kablumers
