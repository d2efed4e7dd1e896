/*
 * Turns a broken holder into a falling gem and decides how the gem ends. The holder's step()
 * removes the tile, throws rubble and creates the gem, which then falls by the rules of FreeFall.
 * The gem's step() looks for a creature just beneath it, while collide() deals with overlaps. A
 * collected gem is passed on to the gem goals, and a smashed one leaves only debris.
 */
#include "play/gems/gems.h"

#include "play/free_fall.h"
#include "play/terrain/breakable.h"
#include "play/terrain/debris.h"
#include "play/terrain/goal.h"

namespace kablumers {
namespace {

using enum Graphics;

struct HolderLooks {
  Looks looks;
  Looks rubble;
};

constexpr Looks kRubble{"sDarkBlueParticle", {{cga, "sCyanParticle"}, {shadow, "sBlackParticle"}}};
constexpr HolderLooks kHolder{{"sGemHaver", {{bit16, "sGemHaver16"}}}, kRubble};
constexpr HolderLooks kHolderInGemMode{{"sGemBlockPurple", {{bit16, "sGemHaver16"}}},
                                       {"sPurpleParticleEGA"}};
constexpr HolderLooks kDisguise{{"sBigBlue4",
                                 {{cga, "sBlueBlock4CGA"},
                                  {bit16, "sBigBlue416"},
                                  {neon, "sBigBlue4Neon"},
                                  {shadow, "sBlueBlock4Shadow"}}},
                                kRubble};

/// A breakable tile that lets a gem fall when it is blasted.
class GemHolder : public Breakable {
 public:
  static constexpr bool kScenery = true;
  static constexpr bool kDormant = true;

  void create() override {
    setMask(kTile);
    setDepth(depth::terrain);
    setPicture(looks().looks[global().gamegraphics]);
    if (touches(Kind::oSteelBlock)) splitInto(Kind::oImpassableBlock);
  }

  // The first run is also the last, because it destroys the holder: the tile stands only as long
  // as this is not called.
  void step() override {
    constexpr int kParticles = 10;
    destroy();
    throwRubble(game(), position() + Point{8, 8}, kParticles,
                looks().rubble[global().gamegraphics]);
    // The gem's box starts 2 px down and is 14 px high, so from 2 px above it covers rows 0 to 13
    // of the tile.
    game().create(Kind::oGem, position() + kUp * 2);
  }

 private:
  const HolderLooks& looks() const {
    // Tested before the game mode, so the disguise holds in gem mode too.
    if (kind() == Kind::oGemFlash) return kDisguise;
    return global().gamemode == GameMode::gem ? kHolderInGemMode : kHolder;
  }
};

/// Falls until a creature has it or spikes smash it. One that meets both at once is kept.
class Gem : public Object {
 public:
  void create() override {
    setMask(kGemBox);
    setDepth(depth::piece);
    setPicture("sGem");
    animationSpeed = 0.25;
  }

  void step() override {
    fall_.apply(*this);
    // The offset finds a creature on which the gem rests without overlapping it, which the tests
    // in collide() would miss.
    if (touches(Kind::oPlayerParent, kDown) || touches(Kind::oDummyParent, kDown)) collect();
  }

  void collide() override {
    if (touches(Kind::collector)) return collect();
    if (touches(Kind::gemSmasher)) smash();
  }

 private:
  void collect() {
    destroy();
    game().playEffect(Effect::sndCoin);
    // Each goal in the room receives the gem, so with two goals a single gem reaches both.
    for (GemGoal* goal : game().all<GemGoal>(Kind::oGemTarget)) goal->receiveGem();
  }

  void smash() {
    constexpr int kParticles = 32;
    throwDebris(game(), position() + Point{8, 2}, kParticles, "sGreenParticle");
    game().playEffect(Effect::sndCrash);
    destroy();
  }

  FreeFall fall_;
};

class SlotFlash : public Object {
 public:
  void create() override { setPicture("sNewGemFlash"); }
  void animationEnd() override { destroy(); }
};

}  // namespace

void addGems(ObjectRegistry& objects) {
  using enum Kind;
  // Both kinds use the same class, and looks() tells them apart by kind().
  objects.add<oGemHaver, GemHolder>(solid({oImpassableBlock}));
  objects.add<oGemFlash, GemHolder>(solid({oImpassableBlock}));
  objects.add<oGem, Gem>();
  objects.add<oNewGemFlash, SlotFlash>();
}

}  // namespace kablumers
