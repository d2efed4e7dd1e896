/*
 * Defines breakable blocks in four sizes and steel in two. A BlockSize gives a block its side, its
 * looks and, except for the smallest, the kind that it splits into, so the sizes form a chain: 64,
 * 32, 16, 8. fallApart destroys a block and splits it into the next smaller kind; create and step
 * both go through it. The gem mode swaps the usual looks for purple ones where purple() allows it.
 * Steel is a Fixture that may remove itself as it is created.
 */
#include "play/terrain/blocks.h"

#include "play/piece.h"
#include "play/terrain/debris.h"

namespace kablumers {
namespace {

using enum Graphics;

// The end of the chain: it has no quarter kind, so it leaves rubble instead of smaller blocks.
constexpr BlockSize kUnit{8,
                          {},
                          {"sBlueBlockSingle",
                           {{cga, "sBlueBlockSingleCGA"},
                            {cgab, "sBlueBlockSingleCGAB"},
                            {bit16, "sBlueBlock16"},
                            {bit8, "sBlueBlock8"},
                            {nsx, "sBlueBlockSingleMSX"},
                            {dungeon, "sDungeonBlock"},
                            {grass, "sBrownBlock"},
                            {neon, "sBlueBlockNeon"},
                            {shadow, "sBlueBlockSingleShadow"},
                            {bit1, "s1BitBlueBlock"}}},
                          "sSolidPurple"};
// Splits into oImpassableBlock, which is kUnit: a side of 16 holds two units of 8 each way.
constexpr BlockSize kSmall{16,
                           Kind::oImpassableBlock,
                           {"sBigBlue4",
                            {{cga, "sBlueBlock4CGA"},
                             {cgab, "sBlueBlock4CGAB"},
                             {bit16, "sBigBlue416"},
                             {bit8, "sBlueBlock48"},
                             {nsx, "sBlueBlock4MSX"},
                             {dungeon, "sDungeonBlock4"},
                             {grass, "sBrownBlock4"},
                             {neon, "sBigBlue4Neon"},
                             {shadow, "sBlueBlock4Shadow"},
                             {bit1, "sBlueBlock41Bit"}}},
                           "sBigPurple4"};
constexpr BlockSize kMedium{32,
                            Kind::oBlueBlock4,
                            {"sBigBlue16",
                             {{cga, "sBlueBlock16CGA"},
                              {cgab, "sBlueBlock16CGAB"},
                              {bit16, "sBigBlue1616"},
                              {bit8, "sBigBlue168"},
                              {nsx, "sBlueBlock16MSX"},
                              {dungeon, "sDungeonBlock16"},
                              {grass, "sBrownBlock16"},
                              {neon, "sBigBlue16Neon"},
                              {shadow, "sBlueBlock16Shadow"},
                              {bit1, "sBlueBlock161Bit"}}},
                            "sBigPurple16"};
// By area, a block of 64 has room for 4 blocks of 32, 16 of 16 or 64 of 8.
constexpr BlockSize kLarge{64,
                           Kind::oBlueBlock16,
                           {"sBigBlue64",
                            {{cga, "sBlueBlock64CGA"},
                             {cgab, "sBlueBlock64CGAB"},
                             {bit16, "sBigBlue6416"},
                             {bit8, "sBigBlue648"},
                             {nsx, "sBlueBlock64MSX"},
                             {dungeon, "sDungeonBlock64"},
                             {grass, "sBrownBlock64"},
                             {neon, "sBigBlue64Neon"},
                             {shadow, "sBlueBlock64Shadow"},
                             {bit1, "sBlueBlock641Bit"}}},
                           "sBigPurple64"};

// Modes not listed, bit16 among them, throw sDarkBlueParticle.
constexpr Looks kRubble{"sDarkBlueParticle",
                        {{cga, "sCyanParticle"},
                         {cgab, "sBrownParticle"},
                         {bit8, "sBlueParticle8"},
                         {nsx, "sBlueParticleMSX"},
                         {dungeon, "sPurpleParticleDungeon"},
                         {grass, "sBrownParticle"},
                         {neon, "sBlockNeonParticle"},
                         {shadow, "sBlackParticle"},
                         {bit1, "sWhiteParticle"}}};

// Fixture keeps a pointer to its looks, so these tables have to outlive the pieces, as constants
// at namespace scope do.
constexpr Looks kSteel{"sSteel",
                       {{cga, "sSteelCGA"},
                        {cgab, "sSteelCGAB"},
                        {bit16, "sSteel16"},
                        {bit8, "sSteel8"},
                        {nsx, "sSteelMSX"},
                        {dungeon, "sDungeonSteel"},
                        {grass, "sSteel16"},
                        {neon, "sSteelNeon"},
                        {shadow, "sSteelShadow"},
                        {bit1, "sSteel1Bit"}}};
constexpr Looks kBigSteel{"sBigSteel",
                          {{cga, "sBigSteelCGA"},
                           {cgab, "sBigSteelCGAB"},
                           {bit16, "sBigSteel16"},
                           {bit8, "sBigSteel8"},
                           {nsx, "sBigSteelMSX"},
                           {dungeon, "sDungeonSteelBig"},
                           {grass, "sBigSteel16"},
                           {neon, "sBigSteelNeon"},
                           {shadow, "sBigSteelShadow"},
                           {bit1, "sBigSteel1Bit"}}};

/// Blocks are purple in the gem mode, except in the graphics modes that have no purple.
bool purple(const Globals& global) {
  const Graphics mode = global.gamegraphics;
  // In these four modes blocks keep the look of the graphics mode: gem with dungeon gives
  // sDungeonBlock4, gem with cga gives sBigPurple4.
  return global.gamemode == GameMode::gem && mode != nsx && mode != dungeon && mode != grass &&
         mode != bit1;
}

/// Steel never breaks, but gives way when it is placed over the start or the goal.
class Steel : public Fixture {
 public:
  using Fixture::Fixture;

  void create() override {
    Fixture::create();
    if (givesWay()) destroy();
  }

 private:
  bool givesWay() const {
    const bool overPanel = touches(Kind::oTarget) || touches(Kind::oStartingPanel);
    // Big steel gives way in every game mode, but only to the goal or the start panel.
    if (kind() == Kind::oBigSteelBlock) return overPanel;
    // Small steel stays put in the extend mode; elsewhere it also yields to big steel and to
    // oStartingRed.
    return global().gamemode != GameMode::extend &&
           (overPanel || touches(Kind::oBigSteelBlock) || touches(Kind::oStartingRed));
  }
};

}  // namespace

void BreakableBlock::create() {
  setMask({0, 0, size_.side, size_.side});
  setDepth(depth::terrain);
  setPicture(purple(global()) ? size_.gemLook : size_.looks[global().gamegraphics]);
  // A block laid over small steel splits until no piece touches it, since each smaller block makes
  // this test in its own create: a block of 16 with steel on one corner keeps three units of 8.
  if (touches(Kind::oSteelBlock)) fallApart();
}

void BreakableBlock::step() {
  constexpr int kParticles = 5;
  fallApart();
  // Only unit blocks throw rubble, and not when they touch big steel. A block of 64 therefore
  // makes none until it is down to pieces of 8.
  if (size_.quarter || touches(Kind::oBigSteelBlock)) return;
  // Neon blocks are purple in the gem mode, yet throw the neon rubble.
  const bool purpleRubble = purple(global()) && global().gamegraphics != neon;
  throwRubble(game(), position() + kUp * 8, kParticles,
              purpleRubble ? "sPurpleParticleEGA" : kRubble[global().gamegraphics]);
}

void BreakableBlock::fallApart() {
  destroy();
  if (size_.quarter) splitInto(*size_.quarter);
}

void addBlocks(ObjectRegistry& objects) {
  using enum Kind;
  // All four sizes are in the oImpassableBlock family, so one test for that kind finds any of
  // them, as the disks and the portal covers rely on.
  objects.add<oImpassableBlock, BreakableBlock>(solid({oImpassableBlock}), &kUnit);
  objects.add<oBlueBlock4, BreakableBlock>(solid({oImpassableBlock}), &kSmall);
  objects.add<oBlueBlock16, BreakableBlock>(solid({oImpassableBlock}), &kMedium);
  objects.add<oBlueBook64, BreakableBlock>(solid({oImpassableBlock}), &kLarge);
  objects.add<oSteelBlock, Steel>(solid(), Box{0, 0, 8, 8}, &kSteel);
  objects.add<oBigSteelBlock, Steel>(solid({bulletStopper}), kTile, &kBigSteel);
}

}  // namespace kablumers
