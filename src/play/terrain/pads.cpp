/*
 * Makes the start pads and guards the space over them. Each pad lays oScreen zones one tile above
 * itself, and a block from creature_blocks.cpp that touches one as it is created moves up a cell.
 * StartPanel builds on Pad and swaps itself for three single pads in one graphics mode.
 */
#include "play/terrain/pads.h"

#include "play/piece.h"

namespace kablumers {
namespace {

using enum Graphics;

constexpr Looks kRed{"sRedStartingBlock",
                     {{cga, "sRedStartingBlockCGA"},
                      {cgab, "sRedStartingBlockCGAB"},
                      {bit16, "sRedBase16"},
                      {bit8, "sRedBase8"},
                      {nsx, "sRedBaseMSX"},
                      {dungeon, "sRedPanelDungeon"},
                      {grass, "sRedBase16"},
                      {neon, "sRedBaseNeon"},
                      {shadow, "sRedStartingBlockShadow"},
                      {bit1, "sRedStartingBlock1Bit"}}};
constexpr Looks kGreen{"sGreenStartingBlock",
                       {{cga, "sGreenStartingBlockCGA"},
                        {cgab, "sGreenStartingBlockCGAB"},
                        {bit16, "sGreenBase16"},
                        {bit8, "sGreenBase8"},
                        {nsx, "sGreenBaseMSX"},
                        {dungeon, "sGreenPanelDungeon"},
                        {grass, "sGreenBase16"},
                        {neon, "sGreenBaseNeon"},
                        {shadow, "sGreenStartingBlockShadow"},
                        {bit1, "sGreenStartingBlock1Bit"}}};
constexpr Looks kBlue{"sBlueStartingBlock",
                      {{cga, "sBlueStartingBlockCGA"},
                       {cgab, "sBlueStartingBlockCGAB"},
                       {bit16, "sBlueBase16"},
                       {bit8, "sBlueBase8"},
                       {nsx, "sCyanBaseMSX"},
                       {dungeon, "sBluePanelDungeon"},
                       {grass, "sBlueBase16"},
                       {neon, "sBlueBaseNeon"},
                       {shadow, "sBlueStartingBlockShadow"},
                       {bit1, "sBlueStartingBlock1Bit"}}};
constexpr Looks kLeftoverPanel{"sStartingPanel",
                               {{cga, "sStartingPanelCGA"},
                                {bit16, "sStartingPanel16"},
                                {neon, "sStartingPanelNeon"},
                                {shadow, "sStartingPanelShadow"}}};
// Adds five modes to those of kLeftoverPanel, which must therefore stay defined above it; a change
// to a picture there shows here as well.
constexpr Looks kStartPanel = kLeftoverPanel.with({{cgab, "sStartingPanelCGAB"},
                                                   {bit8, "sStartingPanel8"},
                                                   {dungeon, "sStartingPanelDungeon"},
                                                   {grass, "sStartingPanel16"},
                                                   {bit1, "sStartingPanel1Bit"}});

/// Keeps blocks off the place above each of its spots, so that a start is never walled in.
class Pad : public Fixture {
 public:
  using Fixture::Fixture;

  void create() override {
    // The loop below measures box(), so the base class sets up the fixture first.
    Fixture::create();
    // One zone for each tile of width: a single pad gets one, and a box three tiles wide gets
    // three, at offsets of 0, 1 and 2 tiles.
    for (int spot = 0; spot < box().width; spot += kTile.width) {
      game().create(Kind::oScreen, position() + Point{spot, -kTile.height});
    }
  }
};

/// The "nsx" mode has no picture of it, and takes three single pads instead.
class StartPanel : public Pad {
 public:
  using Pad::Pad;

  void create() override {
    Pad::create();
    if (global().gamegraphics != nsx) return;
    // position() is read after destroy(), as in splitInto(), so destroy() must leave the object
    // readable until this call returns. The zones that Pad::create() has laid are objects of their
    // own, and nothing here removes them with the panel.
    destroy();
    Point at = position();
    for (const Kind pad : {Kind::oStartingBlue, Kind::oStartingGreen, Kind::oStartingRed}) {
      game().create(pad, at);
      at.x += kTile.width;
    }
  }
};

}  // namespace

void addPads(ObjectRegistry& objects) {
  using enum Kind;
  const std::vector<Kind> families = solid({bulletStopper});
  objects.add<oStartingRed, Pad>(families, kTile, &kRed);
  objects.add<oStartingGreen, Pad>(families, kTile, &kGreen);
  objects.add<oStartingBlue, Pad>(families, kTile, &kBlue);
  objects.add<object199, Pad>(families, kTile, &kBlue);
  objects.add<oStartingPanel, StartPanel>(families, kPanel, &kStartPanel);
  // Uses Pad and not StartPanel, so it stays a panel in the nsx mode too.
  objects.add<object127, Pad>(families, kPanel, &kLeftoverPanel);
  objects.add<oScreen, Zone>();
}

}  // namespace kablumers
