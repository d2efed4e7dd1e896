/*
 * Gives five kinds of block one class, whose behaviour comes from the constant Traits record named
 * at registration. A block finds its place in create(), where the oScreen zones and the blocks
 * already there decide how far up it ends and whether it makes a mirror image. After that, the P
 * key removes it if its traits allow, and a step splits it.
 */
#include "play/terrain/creature_blocks.h"

#include "play/piece.h"
#include "play/terrain/breakable.h"

namespace kablumers {
namespace {

using enum Graphics;

struct Traits {
  Looks looks;
  bool mirrored = false;
  bool stacks = false;  ///< It moves up off a blue or green block that is there already.
  bool vanishesOnP = false;
};

constexpr Traits kBlue{.looks = {"sBlueBlock",
                                 {{cga, "sBlueBlockCGA"},
                                  {cgab, "sBlueBlockCGAB"},
                                  {bit16, "sBlueBlock16Bit"},
                                  {bit8, "sBlueBlock8Bit"},
                                  {nsx, "sCyanBlockMSX"},
                                  {dungeon, "sCyanBlockDungeon"},
                                  {grass, "sBlueBlock16Bit"},
                                  {neon, "sBluePlayerBlockNeon"},
                                  {shadow, "sGreenBlockShadow"},
                                  {bit1, "sBlueBlock1Bit"}}},
                       .mirrored = true,
                       .stacks = true};
constexpr Traits kGreen{.looks = {"sGreenBlock",
                                  {{cga, "sGreenBlockCGA"},
                                   {cgab, "sGreenBlockCGAB"},
                                   {bit16, "sGreenBlock16Bit"},
                                   {bit8, "sGreenBlock8Bit"},
                                   {nsx, "sGreenBlockMSX"},
                                   {dungeon, "sGreenBlockDungeon"},
                                   {grass, "sGreenBlock16Bit"},
                                   {neon, "sGreenPlayerBlockNeon"},
                                   {shadow, "sGreenBlockShadow"},
                                   {bit1, "sGreenBlock1Bit"}}},
                        .stacks = true};
constexpr Traits kDeepBlue{.looks = {"sDeepBlueBlock"}, .mirrored = true};
constexpr Traits kMirror{
    .looks = {"sWhiteBlock",
              {{cga, "sBlueBlockCGA"}, {bit16, "sBlueBlock16Bit"}, {shadow, "sGreenBlockShadow"}}},
    .vanishesOnP = true};
constexpr Traits kLeftoverGreen{.looks = {"sGreenBlock",
                                          {{cga, "sGreenBlockCGA"},
                                           {bit16, "sGreenBlock16Bit"},
                                           {shadow, "sGreenBlockShadow"}}},
                                .stacks = true,
                                .vanishesOnP = true};

/// Only the deep blue one is registered as breakable, so no other is ever marked.
class CreatureBlock : public Breakable {
 public:
  static constexpr bool kScenery = true;
  static constexpr bool kDormant = true;

  // The record is kept by reference, so it must not be null and must outlive the block, as the
  // constants above do.
  explicit CreatureBlock(const Traits* traits) : traits_(*traits) {}

  void create() override {
    constexpr Point kOneCellUp{0, -8};
    setMask(kTile);
    setDepth(depth::terrain);
    setPicture(traits_.looks[global().gamegraphics]);
    game().playEffect(Effect::sndBlock);

    if (touches(Kind::oScreen)) moveBy(kOneCellUp);
    // Runs between the two moves, so the mirror image takes the height after the oScreen move but
    // not after the stacking one. In a room 640 wide, a block whose right edge is at 56 gets its
    // image at x 640 - 56 = 584, so both stand equally far from their walls. kMirror is not itself
    // mirrored, so the image makes no image of its own.
    if (traits_.mirrored && game().exists(Kind::oStartingWhite)) {
      game().create(Kind::oWhiteBlock, {game().room().size.width - box().right(), y()});
    }
    if (traits_.stacks && (touches(Kind::oBlueBlock) || touches(Kind::oGreenBlock)))
      moveBy(kOneCellUp);
  }

  void inputEvents() override {
    if (traits_.vanishesOnP && devices().keyPressed('P')) destroy();
  }

  // Does not look at goner: a dormant block is expected to step only once mark() has woken it, so
  // waking it for another reason would split it too.
  void step() override { splitInto(Kind::oImpassableBlock); }

 private:
  const Traits& traits_;
};

}  // namespace

void addCreatureBlocks(ObjectRegistry& objects) {
  using enum Kind;
  objects.add<oBlueBlock, CreatureBlock>(solid({bulletStopper}), &kBlue);
  objects.add<oGreenBlock, CreatureBlock>(solid({bulletStopper}), &kGreen);
  objects.add<oDeepBlueBlock, CreatureBlock>(solid({oImpassableBlock}), &kDeepBlue);
  objects.add<oWhiteBlock, CreatureBlock>(solid({bulletStopper}), &kMirror);
  objects.add<object137, CreatureBlock>(solid({bulletStopper}), &kLeftoverGreen);
  // A plain object with no behaviour; its mere presence in the room turns the mirroring on.
  objects.add<oStartingWhite, Object>();
}

}  // namespace kablumers
