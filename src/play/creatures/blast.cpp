/*
 * Creates the blast that a field leaves, which marks breakable pieces and removes decals for as
 * long as it lasts. Its traits give the area, life and looks, and are held by reference, so they
 * must outlive it. When the time is up it goes, and may ask for a creature of its colour.
 */
#include "play/creatures/blast.h"

#include "foundation/depths.h"
#include "play/creatures/colour_kinds.h"
#include "play/stage_controller.h"
#include "play/statistics_keeper.h"
#include "play/terrain/breakable.h"

namespace kablumers {
namespace {

constexpr BlastTraits kRed{
    CreatureColour::red, kBlastBox, 5, {"sKablumion", {{Graphics::cgab, "sWhiterCGAB"}}}};
constexpr BlastTraits kGreen{
    CreatureColour::green, kBlastBox, 5, {"sKablumionGreen", {{Graphics::cgab, "sWhiterCGAB"}}}};
constexpr BlastTraits kPink{CreatureColour::pink, kPinkBlastBox, 6, {"sKablumionPink"}};

}  // namespace

void Blast::create() {
  setMask(traits_.area);
  setDepth(depth::blast);
  setPicture(traits_.looks[global().gamegraphics]);
  for (auto* pause : game().all<StatisticsKeeper>(Kind::oPauseController)) {
    ++pause->statistics.explosions;
  }
  game().playEffect(Effect::sndKablume);
}

void Blast::step() {
  // A life of 5 ends in the fifth step. The request is dropped if the colour has an active
  // creature by then.
  if (--timer_ > 0) return;
  destroy();
  if (!game().exists(kindsOf(traits_.colour).active)) requestCreature(game(), {traits_.colour});
}

void Blast::collide() {
  // Pieces are only marked here; what follows from the mark is left to Breakable.
  forEachTouching<Breakable>(Kind::oImpassableBlock, [](Breakable& piece) { piece.mark(); });
  // One search here spares hundreds of decals a search each in every step.
  for (const Kind decals : {Kind::oGrassImage, Kind::oSnowImage, Kind::oSnowImageSpecial}) {
    forEachTouching(decals, [](Instance& decal) { decal.destroy(); });
  }
}

void addBlasts(ObjectRegistry& objects) {
  objects.add<Kind::oKablumion, Blast>({Kind::decalRemover}, &kRed);
  objects.add<Kind::oKablumionGreen, Blast>({Kind::decalRemover}, &kGreen);
  objects.add<Kind::oKablumionPink, Blast>({Kind::decalRemover}, &kPink);
}

}  // namespace kablumers
