/*
 * Draws stages as pictures, either one with a route laid over it or many on a sheet. A Map paints
 * the pieces and beams when it is constructed, and drawProof() then adds the route on top; later
 * paint covers earlier paint, so the order of the calls matters. Coordinates stay in room pixels
 * until scaled() turns them into picture pixels. The finished maps are pasted onto a larger page
 * that has room for rulers or names.
 */
#include "route/report/stage_map.h"

#include "flow/stages/stage_legend.h"
#include "route/model/board.h"

namespace kablumers::route {
namespace {

constexpr Ink kPaper = ink(0x000000);
constexpr Ink kAir = ink(0x141824);
constexpr Ink kSeam = ink(0x000000, 70);
constexpr Ink kGridLine = ink(0xffffff, 40);
constexpr Ink kBlasted = ink(0x141824, 170);
constexpr Ink kReachable = ink(0x40ff80, 70);
constexpr Ink kAlarm = ink(0xffff00);
constexpr ByColour<Ink> kCreatureInks{ink(0xff4040), ink(0xff90d0), ink(0x30c050), ink(0x20b8e8),
                                      ink(0x7060ff)};

// How a group of kinds is painted.
struct Look {
  std::vector<Kind> kinds;
  Ink ink;
  bool lettered = true;  ///< Marked with its character, where there is room.
};

const Look& lookOf(Kind kind) {
  using enum Kind;
  static const Look kLooks[] = {
      {{oBigSteelBlock}, ink(0x687080), false},
      {{oSteelBlock}, ink(0xa8b0b8), false},
      {{oImpassableBlock, oBlueBlock4, oBlueBlock16, oBlueBook64}, ink(0x3058c8), false},
      {{oStartingRed, oStartingGreen, oStartingBlue, oStartingPanel}, ink(0xd8d8d8), false},
      {{oTarget, oGemTarget}, ink(0xf0c020), false},
      {{oGemHaver, oGemFlash}, ink(0x10a890)},
      {{oTurretBlasterTop, oTurretBlasterBottom, oTurretBlasterLeft, oTurretBlasterRight},
       ink(0xd07010)},
      {{oRedLazerTop, oRedLazerBottom, oRedThingerLeft, oRedThingerRight, oLazerBitH, oRedButton,
        oRedSwitch},
       ink(0xc02030)},
      {{oBlueLazerTop, oBlueLazerBottom, oBlueButton}, ink(0x1090c0)},
      {{}, ink(0xb030c0)},
  };
  // The search stops short of the last entry, so a kind found in no list yields that entry. It
  // must stay last, and its own list is not consulted.
  return *std::find_if(std::begin(kLooks), std::end(kLooks) - 1,
                       [&](const Look& look) { return std::ranges::count(look.kinds, kind) > 0; });
}

/// Draws in room pixels, at some size of cell.
class Map {
 public:
  Map(const Stage& stage, int cellSize)
      : cellSize_(cellSize), drawing_(scaled(Box::at({}, stage.size)).size(), kAir) {
    for (const StagePiece& piece : stage.pieces) drawPiece(piece);
    // A second pass, so that no piece drawn later covers a beam.
    for (const StagePiece& piece : stage.pieces) {
      if (const std::optional<Box> beam = stage.beamFrom(piece)) {
        drawing_.fill(scaled(deadlyPartOf(*beam, piece.kind)), lookOf(piece.kind).ink);
      }
    }
  }

  const Drawing& drawing() const { return drawing_; }

  void drawProof(const Proof& proof) {
    for (const Leg& leg : proof.played) {
      if (leg.deed != Deed::blast) continue;
      // A blast leg must carry a colour, which sets both the area and the ink.
      drawing_.frame(scaled(blastArea(*leg.colour, leg.cell)), kCreatureInks[indexOf(*leg.colour)]);
    }
    for (const Point cell : proof.reachable.cells()) {
      // What was within reach is tinted only when the plan failed, to show where the creatures
      // could still get to.
      if (!proof.holds())
        drawing_.fill(scaled(Box::at(cell * kStageCell, {kStageCell, kStageCell})), kReachable);
    }
    for (const auto& [colour, positions] : proof.trails) {
      for (const Point at : positions) {
        // The position goes through scaled() as a box without size, and its corner becomes a dot
        // of 2 by 2 picture pixels.
        drawing_.fill(Box::at(scaled(Box::at(at, {})).corner(), {2, 2}),
                      kCreatureInks[indexOf(colour)]);
      }
    }
    int number = 0;
    // The number goes up for each leg played, even one that drawLeg() leaves out, so a square
    // bears its leg's place in the plan.
    for (const Leg& leg : proof.played) drawLeg(leg, std::to_string(++number));
    // The same test as in drawLeg(), so that the alarm frame goes only round a square that is
    // drawn.
    if (proof.failedLeg && proof.failedLeg->deed <= Deed::go) {
      drawLeg(*proof.failedLeg, "?");
      drawing_.frame(scaled(squareAt(proof.failedLeg->cell)).grown(2), kAlarm);
    }
  }

 private:
  Box scaled(const Box& box) const {
    // Edges are scaled rather than sizes, so boxes that touch still touch after rounding. If 16
    // room pixels became 6, a box from 5 to 10 would run from 1 to 3 and its neighbour would start
    // at 3; scaling the width of 5 by itself would give 1 and leave a gap.
    const auto scale = [&](int pixels) { return pixels * cellSize_ / kStageCell; };
    return {scale(box.left), scale(box.top), scale(box.right()) - scale(box.left),
            scale(box.bottom()) - scale(box.top)};
  }

  void label(const Box& box, const std::string& text) {
    // Text 16 pixels high needs a box at least as wide: at 12 pixels a cell, a piece one cell wide
    // stays blank and one of two cells, 24 wide, is marked.
    if (box.width < Drawing::kLabelHeight) return;
    drawing_.label(box.corner() + Point{box.width / 2, box.height / 2}, text);
  }

  void drawPiece(const StagePiece& piece) {
    const Box box = scaled(piece.area);
    const Look& look = lookOf(piece.kind);
    if (isWaitingCreature(piece.kind)) {
      // The position in kColourKinds serves as the index of the ink, so both must list the colours
      // in the same order.
      const auto colour =
          std::ranges::find(kColourKinds, piece.kind, &ColourKinds::waiting) - kColourKinds.begin();
      // Shrunk by 2 room pixels and lowered by 2, so that the creature still rests on the bottom
      // edge of its area.
      drawing_.fill(scaled(piece.area.grown(-2) + kDown * 2), kCreatureInks[colour]);
    } else if (piece.kind == Kind::oSpike || piece.kind == Kind::oSpikeRight) {
      drawSpike(box, piece.kind == Kind::oSpike);
    } else if (isMarker(piece.kind)) {
      // Only a frame, so that what lies under the marker stays visible.
      drawing_.frame(box, kAlarm);
    } else {
      drawing_.fill(box, look.ink);
      drawing_.frame(box, kSeam);
      if (look.lettered) label(box, std::string(1, symbolOf(piece.kind)));
    }
  }

  void drawSpike(const Box& box, bool upward) {
    // Built from lines one pixel thick, from the base to the tip, losing a pixel at both ends
    // every second line. In a box of 12 by 12 the first line is 12 long and the last, with an
    // inset of 11 / 2 = 5, is 2 long.
    for (int along = 0; along < box.height; ++along) {
      const int inset = along / 2;
      const int across = box.width - 2 * inset;
      drawing_.fill(upward ? Box{box.left + inset, box.bottom() - 1 - along, across, 1}
                           : Box{box.left + along, box.top + inset, 1, across},
                    ink(0xf0e0e0));
    }
  }

  void drawLeg(const Leg& leg, const std::string& number) {
    // Comes before the colour is read: a leg that passes must have one.
    if (leg.deed > Deed::go) return;
    const Box box = scaled(squareAt(leg.cell));
    const Ink colour = kCreatureInks[indexOf(*leg.colour)];
    drawing_.fill(box, leg.deed == Deed::block ? colour : kBlasted);
    drawing_.frame(box, colour);
    label(box, number);
  }

  // Declared before drawing_, because the constructor calls scaled() to size the drawing and
  // scaled() reads this.
  int cellSize_;
  Drawing drawing_;
};

}  // namespace

Drawing drawRoute(const Stage& stage, const Proof& proof) {
  constexpr int kCellSize = 12;
  constexpr int kRulerStep = 5;
  constexpr Point kMargin{28, 20};
  Map map(stage, kCellSize);
  map.drawProof(proof);
  const Size size = map.drawing().size();
  Drawing page({size.width + kMargin.x, size.height + kMargin.y}, kPaper);
  page.paste(map.drawing(), kMargin);
  // One loop rules both axes, up to the longer side. Cell 5 lies 60 pixels in, so its lines are at
  // x 28 + 60 = 88 and y 20 + 60 = 80, and its number is centred on the cell that begins there.
  for (int cell = 0; cell * kCellSize < std::max(size.width, size.height); cell += kRulerStep) {
    const Point line = kMargin + Point{cell, cell} * kCellSize;
    page.fill({line.x, kMargin.y, 1, size.height}, kGridLine);
    page.fill({kMargin.x, line.y, size.width, 1}, kGridLine);
    page.label({line.x + kCellSize / 2, kMargin.y / 2}, std::to_string(cell));
    page.label({kMargin.x / 2, line.y + kCellSize / 2}, std::to_string(cell));
  }
  return page;
}

Drawing drawSheet(const std::vector<Stage>& stages) {
  constexpr int kCellSize = 6;
  constexpr int kSheetWidth = 1600;
  constexpr int kGap = 24;
  // The maps are kept until all are placed, since only then is the size of the sheet known.
  std::vector<std::pair<Map, Point>> placed;
  Box used;
  Point pen{0, kGap};
  for (const Stage& stage : stages) {
    Map map(stage, kCellSize);
    const Size size = map.drawing().size();
    // Starts a new row below the lowest map so far, with a gap for the names. Of three maps 700
    // wide, the second goes at 712, and the third would end at 1424 + 700 = 2124, past 1600, so it
    // wraps.
    if (pen.x + size.width > kSheetWidth) pen = {0, used.bottom() + kGap};
    used = used.joined(Box::at(pen, size));
    placed.emplace_back(std::move(map), pen);
    pen.x += size.width + kGap / 2;
  }
  Drawing sheet({used.right(), used.bottom()}, kPaper);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const auto& [map, corner] = placed[i];
    sheet.paste(map.drawing(), corner);
    // Maps were placed in the order of the stages, so the index fits both. The name is centred 12
    // pixels above its map, in the middle of the gap of 24.
    sheet.label(corner + Point{map.drawing().size().width / 2, -kGap / 2}, stages[i].id.name());
  }
  return sheet;
}

}  // namespace kablumers::route
