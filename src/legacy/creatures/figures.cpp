/*
 * Runs figures that act without a player's input. MirrorFigure follows the blue creature's place,
 * frame and picture. In CinemaFigure the sign of vvel_ chooses between fall() and rise(), then
 * moveOn() carries it right; a wall either blasts it or marks it to stop at its next landing,
 * after which rest() takes over for good. Embryo counts down and puts a red creature in its place.
 */
#include "legacy/creatures/figures.h"

#include "foundation/depths.h"
#include "play/creatures/movement.h"

namespace kablumers {
namespace {

// The first pair also supplies MirrorFigure's starting picture, so its position matters.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kMirrored{{
    {"sBluePlayerStillRight", "sWhitePlayerStillLeft"},
    {"sBluePlayerStillLeft", "sBlueWhitePlayerStillRight"},
    {"sBluePlayerWalkRight", "sWhitePlayerWalkLeft"},
    {"sBluePlayerWalkLeft", "sWhitePlayerWalkRight"},
    {"sBluePlayerJumpRight", "sWhitePlayerJumpLeft"},
    {"sBluePlayerJumpLeft", "sWhitePlayerJumpRight"},
}};

constexpr std::string_view kBlueLeap = "sBluePlayerJumpRight16";
/// The speed with which a cinema figure starts to fall.
constexpr double kTurningSpeed = 1.5;

// The limits cut the range of 500 into 200 for green, 120 for blue and 180 for the last picture.
std::string_view drawLeapPicture(Random& random) {
  const double lot = random.real(500);
  if (lot <= 200) return "sGreenPlayerJumpRight16";
  return lot < 320 ? kBlueLeap : "sTamselJumpRight16";
}

int moveCount(double speed) { return std::abs(static_cast<int>(std::floor(speed))); }

}  // namespace

void MirrorFigure::create() {
  setDepth(depth::creature);
  setPicture(kMirrored.front().second);
  animationSpeed = 0;
  takeMirroredPlace();
}

void MirrorFigure::step() {
  constexpr int kBlinkPeriod = 5;
  flashtimer_ = (flashtimer_ + 1) % kBlinkPeriod;
  visible = flashtimer_ != kBlinkPeriod - 1;
  takeMirroredPlace();

  const Instance* blue = game().first(Kind::oBluePlayer);
  if (!blue) return;
  frame = blue->frame;
  // A picture that isn't in the table leaves the last mirrored one showing.
  for (const auto& [original, mirrored] : kMirrored) {
    if (blue->pictureName() == original) setPicture(mirrored);
  }
}

void MirrorFigure::takeMirroredPlace() {
  // If both kinds exist, the waiting one decides, since it comes last; with neither, the figure
  // stays put. In a room 640 wide, x = 100 mirrors to 540.
  for (const Kind kind : {Kind::oBluePlayer, Kind::oBlueDummy}) {
    const Instance* blue = game().first(kind);
    if (blue) moveTo({game().room().size.width - blue->x(), blue->y()});
  }
}

void CinemaFigure::create() {
  Random& random = game().random;
  setMask(kCreatureBox);
  setDepth(depth::creature);
  setPicture(drawLeapPicture(random));
  animationSpeed = 0.2;
  vvel_ = std::ceil(3 + random.real(5));
  jumpbegin_ = -random.whole(9, 10);
  const bool startsRising = random.real(5) < 3;
  if (startsRising) vvel_ = -vvel_;
  hvel_ = 3 + static_cast<int>(std::ceil(random.real(3)));
}

void CinemaFigure::step() {
  if (!stopped_) {
    if (vvel_ > 0) fall();
    if (vvel_ < 0) rise();
    moveOn();
  }
  if (stopped_) rest();
}

void CinemaFigure::fall() {
  constexpr double kFactor = 1.33;
  constexpr double kFastest = 10;
  if (touches(Kind::oSolid, kDown)) {
    stopped_ = metWall_;
    // The new speed still passes through the fall factor below and then through rise() in the same
    // step: -9 becomes -11.97, then about -10.37, which makes 11 moves up.
    if (!stopped_) vvel_ = jumpbegin_;
  }
  vvel_ = std::min(vvel_ * kFactor, kFastest);
  slide(kDown, moveCount(vvel_));
}

void CinemaFigure::rise() {
  constexpr double kFactor = 0.866;
  constexpr double kSlowest = -0.5;
  vvel_ *= kFactor;
  // Turns over when something blocks it or when it gets too slow: -0.55 * 0.866 is about -0.48,
  // above the limit. The falling speed is first used in the next step, because step() has already
  // passed its check for fall().
  if (!slide(kUp, moveCount(vvel_)) || vvel_ > kSlowest) vvel_ = kTurningSpeed;
}

void CinemaFigure::moveOn() {
  if (slide(kRight, hvel_)) return;
  metWall_ = true;
  if (pictureName() == kBlueLeap) return;
  game().create(Kind::oKablumion, position());
  destroy();
}

void CinemaFigure::rest() {
  constexpr int kSinkingSpeed = 4;
  setPicture(touches(Kind::oSolid, kDown) ? "sBluePlayerStillRight16" : kBlueLeap);
  slide(kDown, kSinkingSpeed);
}

void IdleFigure::create() {
  Creature::create();
  setPicture("sRedKablumerIdleRight");
  animationSpeed = kIdleFramesPerStep;
}

void Embryo::create() {
  setPicture("sRealPlayerEmbryo");
  animationSpeed = 0.5;
}

void Embryo::step() {
  // A timer of 10 hatches in the tenth step, as the first nine leave it at 9 down to 1.
  if (--timer_ > 0) return;
  game().create(Kind::oRealPlayer, position());
  destroy();
}

}  // namespace kablumers
