#pragma once

#include "route/model/plane.h"

namespace kablumers::route {

/// Red buttons switch red beams and blue buttons blue ones.
enum class Circuit { red, blue };
inline constexpr std::array kCircuits{Circuit::red, Circuit::blue};

/// The middle of the span that a beam from this source crosses.
Box deadlyPartOf(const Box& span, Kind source);

/// A stage at its start, as the coarse model sees it. Bullets and crawlers are left out: it trusts
/// the player to time their way past.
struct Layout {
  /// Throws std::runtime_error for a stage wider than kWidestRoom.
  explicit Layout(const Stage& stage);

  struct Button {
    Circuit circuit;
    Box area;
  };
  struct Beam {
    Circuit circuit;
    bool switchable;  ///< The red switch ends it.
    Box box;
    Plane spots;
  };

  int rows() const { return size.height / kStageCell; }
  int columns() const { return size.width / kStageCell; }

  Size size;
  ByColour<int> counts;
  ByColour<Point> pads{};  ///< The spot at which each colour appears.

  Plane fixed;      ///< Terrain that no blast removes.
  Plane breakable;  ///< Terrain, gem holders included.
  Plane noBlock;    ///< Terrain: the zones over the pads.
  Plane deadly;     ///< The spots that spikes and endless beams make deadly.
  Plane grazing;    ///< Those at which a creature touches spikes unless it is placed to the pixel.

  std::vector<Box> spikes;
  std::vector<Beam> beams;
  std::vector<Button> buttons;
  std::vector<Box> switches;
  std::vector<Box> gems;  ///< The holders of the gems that the goal asks for.
  Box goal;
  bool mirrored = false;
  /// By circuit: a crawler might run over one of its buttons.
  std::array<bool, kCircuits.size()> crawled{};

 private:
  void addPiece(const StagePiece& piece);
  void addBeam(Kind source, const Box& span);
  void findCrawledButtons(const Stage& stage);
};

}  // namespace kablumers::route
