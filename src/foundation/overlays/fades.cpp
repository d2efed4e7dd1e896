/*
 * Draws covers whose opacity changes step by step: one turns the play view white and then changes
 * room, the other lifts a black one and removes itself.
 */
#include "foundation/overlays/fades.h"

#include "foundation/depths.h"

namespace kablumers {
namespace {

void cover(Canvas& canvas, const Box& area, Colour colour, double alpha) {
  canvas.pen.colour = colour;
  canvas.pen.alpha = alpha;
  canvas.rectangle(area);
  // Back to 1, so that later drawing with this pen is opaque.
  canvas.pen.alpha = 1;
}

}  // namespace

void WhiteOut::create() { setDepth(depth::fade); }

void WhiteOut::step() {
  constexpr double kAlphaPerStep = 0.05;
  constexpr int kLastStep = 26;
  alphado += kAlphaPerStep;
  // The white starts to show after about 4 steps and is past full at the last: -0.2 + 26 * 0.05 =
  // 1.1.
  if (++timer_ == kLastStep) leave();
}

void WhiteOut::leave() {
  switch (docode) {
    case Destination::firstExtendStage:
      global().gamemode = GameMode::extend;
      global().level = 1;
      return game().goTo(Room::rChangeRoom);
    case Destination::extendTitle: return game().goTo(Room::rKablumersExtendedTitle);
    case Destination::changeRoom: return game().goTo(Room::rChangeRoom);
    case Destination::titleIntro:
      global().seenintro = false;
      return game().goTo(Room::rTitleScreen);
  }
}

void WhiteOut::draw(Canvas& canvas) {
  cover(canvas, Box::at(game().playView().region.corner(), kPlayArea), kWhite, alphado);
}

void FadeIn::create() {
  setDepth(depth::fade);
  if (!global().dofade) destroy();
}

void FadeIn::step() {
  // Twelve steps bring 12 down to 0; the thirteenth clears `dofade`, which makes a later FadeIn
  // destroy itself in create().
  if (--tenths_ >= 0) return;
  global().dofade = false;
  destroy();
}

void FadeIn::draw(Canvas& canvas) {
  cover(canvas, game().frameView().region, kBlack, tenths_ / 10.0);
}

}  // namespace kablumers
