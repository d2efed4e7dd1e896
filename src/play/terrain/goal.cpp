/*
 * Watches in each step for a creature on the goal and answers with a win object. GemGoal reuses
 * that check, but keeps it shut until receiveGem() has counted gemstoget_ down to zero, and shows
 * the count as its frame.
 */
#include "play/terrain/goal.h"

namespace kablumers {
namespace {

using enum Graphics;

constexpr Looks kGoal{"sTargetPanel",
                      {{cga, "sTargetCGA"},
                       {cgab, "sTargetCGAB"},
                       {bit16, "sTarget16"},
                       {bit8, "sTarget8"},
                       {nsx, "sTargetPlatformMSX"},
                       {dungeon, "sTargetPanelDungeon"},
                       {grass, "sTarget16"},
                       {neon, "sTargetNeon"},
                       {shadow, "sTargetShadow"},
                       {bit1, "sTarget1Bit"},
                       {winter, "sTargetPanelWinter"}}};
constexpr Looks kGemGoal{"sGemTarget", {{bit16, "sGemTarget16"}}};

}  // namespace

Goal::Goal() : Goal(&kGoal) {}

void Goal::step() { watchForClear(true, {}); }

void Goal::watchForClear(bool open, Point winOffset) {
  if (open && !cleared_ && touches(Kind::oPlayerParent, kUp)) {
    game().create(Kind::oWinObject, position() + winOffset);
    cleared_ = true;
  }
  // Needs neither an open goal nor a creature, and does not look at cleared_, so each press makes
  // another win object.
  if (global().debugpocket && devices().keyPressed(key::f(7))) {
    game().create(Kind::oWinObject, position());
    cleared_ = true;
  }
}

GemGoal::GemGoal() : Goal(&kGemGoal) {}

void GemGoal::receiveGem() {
  --gemstoget_;
  ++signalflare_;
}

void GemGoal::step() {
  constexpr Point kSlotPitch{kTile.width, 0};
  watchForClear(gemstoget_ == 0, kSlotPitch);
  const int gems = kSlots - gemstoget_;
  if (gems <= kSlots) frame = gems;
  if (signalflare_ == 0) return;
  --signalflare_;
  // With two gems in, the second slot flashes, one kTile.width from the left.
  if (gems <= kSlots) game().create(Kind::oNewGemFlash, position() + kSlotPitch * (gems - 1));
}

}  // namespace kablumers
