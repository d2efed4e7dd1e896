/*
 * Registers three kinds of spike that share one class and differ in box and pictures. Being in
 * both `hazard` and `gemSmasher` makes them deadly to creatures and lets them break gems.
 */
#include "play/hazards/spikes.h"

#include "foundation/depths.h"
#include "foundation/looks.h"
#include "play/hazards/hazard.h"

namespace kablumers {
namespace {

using enum Graphics;

constexpr Looks kLeftover{"sSpikeUp", {{cga, "sSpikeUpCGA"}, {bit16, "sSpikeUp16"}}};
// Builds on the entries of kLeftover, so a change there shows here too.
constexpr Looks kUpward = kLeftover.with({{cgab, "sSpikeUpCGAB"},
                                          {bit8, "sSpikeUp8"},
                                          {nsx, "sSpikeMSX"},
                                          {dungeon, "sSpikeUp16"},
                                          {grass, "sSpikeUp16"},
                                          {neon, "sSpikeUpNeon"},
                                          {shadow, "sSpikeUpShadow"},
                                          {winter, "sSpikeUpWinter"},
                                          {bit1, "sSpikeUp1Bit"}});
constexpr Looks kRightward{"sSpikeRight"};

class Spike : public Hazard {
 public:
  // Keeps a reference to what `looks` points to, which must not be null and must outlive the
  // spike. The constants above last for the whole program.
  Spike(Box mask, const Looks* looks) : mask_(mask), looks_(*looks) {}

  void create() override {
    setMask(mask_);
    setDepth(depth::piece);
    setPicture(looks_[global().gamegraphics]);
    if (global().gamegraphics == winter) animationSpeed = 0.08;
  }

 private:
  Box mask_;
  const Looks& looks_;
};

}  // namespace

void addSpikes(ObjectRegistry& objects) {
  using enum Kind;
  objects.add<oSpike, Spike>({hazard, gemSmasher}, kSpikeBox, &kUpward);
  objects.add<object112, Spike>({hazard, gemSmasher}, kSpikeBox, &kLeftover);
  objects.add<oSpikeRight, Spike>({hazard, gemSmasher}, kSpikeRightBox, &kRightward);
}

}  // namespace kablumers
