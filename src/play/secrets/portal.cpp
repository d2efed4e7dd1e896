/*
 * Takes the portal from closed to open to entered, never backwards. Covers hold it closed, and
 * entering it starts the white-out and writes the unlocks to the save file.
 */
#include "play/secrets/portal.h"

#include "foundation/overlays/fades.h"
#include "foundation/save/keys.h"
#include "play/piece.h"
#include "play/terrain/debris.h"

namespace kablumers {

void Portal::create() {
  constexpr int kPortalStage = 28;
  setMask(kTile);
  setDepth(depth::secret);
  // A record of 0 means that the stage has not been cleared.
  if (game().openSave().number(save::record(GameMode::normal, kPortalStage)) == 0) destroy();
}

void Portal::step() {
  if (state_ == State::closed) {
    if (game().exists(Kind::oDamnYou)) return;
    game().playEffect(Effect::sndCoin);
    state_ = State::open;
    setPicture("sPortalDo");
    animationSpeed = 0.5;
  }
  // The flag flips in every open step, so a spark flies in every second one, starting with the
  // step after the opening.
  if (sparkDue_) throwDebris(game(), position() + Point{8, 8}, 1, "sWhiteParticle");
  sparkDue_ = !sparkDue_;
}

void Portal::collide() {
  if (state_ != State::open || !touches(Kind::collector)) return;
  game().playEffect(Effect::sndRising);
  state_ = State::entered;
  game().create<WhiteOut>(Kind::oWhiteOut, position()).docode =
      WhiteOut::Destination::firstExtendStage;
  IniFile file = game().openSave();
  save::secret7983.set(file);
  file.write(save::unlock(GameMode::extend, 1), 1);
}

void PortalCover::create() { setMask(kTile); }

void PortalCover::step() {
  if (!touches(Kind::oImpassableBlock)) destroy();
}

}  // namespace kablumers
