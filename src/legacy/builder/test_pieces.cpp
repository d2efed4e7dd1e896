/*
 * Registers the pieces that the dummies turn into for a test play. TestPiece gives a base class a
 * fixed box and picture and destroys itself on P, so StageBuilder doesn't have to look for the
 * pieces. Blocks break down through a chain of smaller kinds named at registration, and the
 * starting panel creates its own waiting creatures.
 */
#include "legacy/builder/test_pieces.h"

#include "legacy/builder/tools.h"
#include "play/hazards/hazard.h"
#include "play/hazards/spikes.h"
#include "play/piece.h"
#include "play/terrain/breakable.h"

namespace kablumers {
namespace {

using enum Kind;

/// A piece of the family that `Base` stands for, which ends with the test play.
template <class Base = Object>
class TestPiece : public Base {
 public:
  static constexpr bool kScenery = true;

  TestPiece(Box mask, BuilderLook look) : mask_(mask), look_(look) {}

  void create() override {
    // The base is a template parameter, so its members are found only through `this->`.
    this->setMask(mask_);
    this->setDepth(depth::terrain);
    this->setPicture(look_.in(this->game()));
  }
  void inputEvents() override {
    if (this->devices().keyPressed(kEndTestPlayKey)) this->destroy();
  }

 private:
  Box mask_;
  BuilderLook look_;
};

struct Shards {
  Kind kind;
  int side;
};

/// A blast breaks it into smaller blocks, if there are any, and leaves no debris.
class TestBlock : public TestPiece<Breakable> {
 public:
  static constexpr bool kDormant = true;

  TestBlock(int side, BuilderLook look, std::optional<Shards> shards = {})
      : TestPiece({0, 0, side, side}, look), shards_(shards) {}

  // The first step destroys the block, so it stands only as long as it gets none. Shards are laid
  // edge to edge from the top left: a 64-pixel block with 16-pixel shards makes 4 x 4 = 16. The
  // shard side must be above zero, or the loops would not end, and must divide the block's side,
  // or shards would stick out.
  void step() override {
    destroy();
    if (!shards_) return;
    for (int top = box().top; top < box().bottom(); top += shards_->side) {
      for (int left = box().left; left < box().right(); left += shards_->side) {
        game().create(shards_->kind, {left, top});
      }
    }
  }

 private:
  std::optional<Shards> shards_;
};

/// Brings its own team.
class TestStartPanel : public TestPiece<> {
 public:
  TestStartPanel() : TestPiece(kPanel, {"sStartingPanel"}) {}

  void create() override {
    TestPiece::create();
    // A panel at (100, 200) puts blue at (108, 192), with green and red one and two tile widths
    // further right.
    Point spot = position() + Point{8, -8};
    for (const Kind waiting : {oBlueDummy, oGreenDummy, oRedDummy}) {
      game().create(waiting, spot);
      spot.x += kTile.width;
    }
  }
};

}  // namespace

void addTestPieces(ObjectRegistry& objects) {
  const std::vector<Kind> breakable = solid({oImpassableBlock});
  // The chain ends here, as this kind has no shards. One 64-pixel block can come down to 16 x 4 =
  // 64 of these.
  objects.add<oBlueBlockBuilding, TestBlock>(breakable, 8, BuilderLook{"sBlueBlockSingle"});
  objects.add<oBlueBlock4Building, TestBlock>(breakable, 16, BuilderLook{"sBigBlue4"},
                                              Shards{oBlueBlockBuilding, 8});
  objects.add<oBlueBlock64Building, TestBlock>(
      breakable, 64, BuilderLook{"sBigBlue64", "sBigBlue6416"}, Shards{oBlueBlock4Building, 16});

  const std::vector<Kind> lasting = solid({bulletStopper});
  objects.add<oBigSteelBlockBuilding, TestPiece<>>(lasting, kTile, kBuilderSteel);
  objects.add<oStartingPanelBuilding, TestStartPanel>(lasting);
  objects.add<oTargetBuilding, TestPiece<>>(lasting, kPanel, BuilderLook{"sTargetPanel"});
  objects.add<oSpikeBuilding, TestPiece<Hazard>>({hazard, gemSmasher}, kSpikeBox,
                                                 BuilderLook{"sSpikeUp"});
}

}  // namespace kablumers
