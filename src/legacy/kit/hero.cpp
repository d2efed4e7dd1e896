/*
 * Runs the hero from one step function: read the input, ride the platform, fight, jump, walk, fall
 * or land, then settle health, recoil and picture. The timers and the jumping and falling flags
 * link these stages, so their order matters. `vvel_` serves as the speed of both rise and fall,
 * and stays positive either way. The foot sensor is placed after the moves, and the next step
 * takes its carrying speed from it.
 */
#include "legacy/kit/hero.h"

namespace kablumers {
namespace {

constexpr Box kBody{-3, 0, 12, 24};
constexpr Point kSensorPlace{3, 32};

constexpr int kWalkingSpeed = 3;
constexpr int kRunningDistance = 48;
constexpr int kJumpHeight = 52;
constexpr double kJumpSpeed = 9;
constexpr double kSlowest = 1;
constexpr double kFastest = 10;
constexpr double kRiseLoss = 0.85;
constexpr double kFallGain = 1.05;
constexpr int kSwingSteps = 8;
constexpr int kThrowSteps = 6;

}  // namespace

void Hero::create() {
  Adventurer::create();
  setMask(kBody);
  input_ = maskedInput(game());
  choosePicture();
}

void Hero::step() {
  // When a reading is skipped, `input_` keeps the flags of the step before, so a held direction
  // goes on acting.
  if (!std::exchange(temppause, false)) scrMasterControlScript(game(), input_);
  const int carry = sensor().hvel;
  slide(carry < 0 ? kLeft : kRight, std::abs(carry));
  fight();
  jump();
  walk();
  if (unsupported()) fall();
  if (input_.down.press) dropThrough();
  if (floorAt(*this, kDown)) land();
  returnIfFallenOut();
  checkHealth();
  recoil();
  placeSensor();
  choosePicture();
  if (ganis) destroy();
}

void Hero::fight() {
  // The timers run down before the buttons are tested, so a star thrown now allows the next one
  // six steps later.
  if (shoottimer_ > 0) --shoottimer_;
  if (swordtimer_ > 0) --swordtimer_;
  if (!movable()) return;
  if (input_.c.press && shoottimer_ == 0) throwStar();
  if (input_.z.press) {
    swordtimer_ = kSwingSteps;
    frame = 0;
  }
}

void Hero::throwStar() {
  constexpr int kFreeStars = 3;
  constexpr int kHandHeight = 12;
  const bool free =
      global().gametype == "cloud" && game().instances().count(Kind::oStar) < kFreeStars;
  if (global().ammo <= 0 && !free) return;
  --global().ammo;
  shoottimer_ = kThrowSteps;
  // From the picture's left edge, or its right edge.
  const Point hand{face == Facing::left ? 0 : picture()->size.width, kHandHeight};
  game().create<ThrownStar>(Kind::oStar, position() + hand).going = face;
}

void Hero::jump() {
  // A wall directly overhead denies footing, since a jump there could not rise.
  const bool footing = (floorAt(*this, kDown) || sensor().semisolid) && !touches(Kind::oSolid, kUp);
  const bool passingThrough = touches(Kind::oRealSemiSolid) && !sensor().semisolid;
  if (input_.x.press && movable() && (footing || oktojump_) && !passingThrough) {
    jumping_ = true;
    yjump_ = kJumpHeight;
    vvel_ = kJumpSpeed;
  }
  // Set after the test above, this serves the next step: a hero who has just walked off a ledge
  // can still jump for one step.
  oktojump_ = footing && !jumping_ && movable();

  // Letting go of the button, meeting a ceiling or using up the 52 pixels ends the rise.
  if (jumping_ && !(input_.x.check && climbAir(vvel_))) {
    jumping_ = false;
    vvel_ = kSlowest;
  }
}

void Hero::placeSensor() { sensor().moveTo(position() + kSensorPlace); }

void Hero::walk() {
  // The step in which a direction is pressed moves one pixel, which allows fine placement.
  const int pixels = input_.left.press || input_.right.press ? 1 : kWalkingSpeed;
  if (input_.left.check && !immobile()) walkToward(Facing::left, pixels);
  if (input_.right.check && !immobile()) walkToward(Facing::right, pixels);
  if (!input_.left.check && !input_.right.check) {
    walking_ = false;
    hgo_ = 0;
  }
  notePush(input_.left.check, input_.right.check);
}

void Hero::walkToward(Facing side, int pixels) {
  if (std::exchange(face, side) != side) return;  // Turning round takes a step.
  walking_ = true;
  for (; pixels > 0; --pixels) {
    // If the way is blocked, one pixel up and across is tried, which carries him up gentle slopes.
    if (tryMove(wayOf(side)) || tryMove(wayOf(side) + kUp)) ++hgo_;
  }
}

/// In the air, or inside a floor that he has not cleared.
bool Hero::unsupported() const {
  const bool sinking =
      floorAt(*this) && !sensor().semisolid && !jumping_ && !touches(Kind::oSolid, kDown);
  return sinking || !floorAt(*this, kDown);
}

void Hero::fall() {
  // A fall from speed 1 goes 2.05, 3.1, 4.15 and so on up to 10, while a rise loses 0.85 a step
  // and never drops below 1.
  vvel_ = std::clamp(vvel_ + (jumping_ ? -kRiseLoss : kFallGain), kSlowest, kFastest);
  if (jumping_) return;
  for (int pixels = repeatCount(vvel_); pixels > 0 && unsupported(); --pixels) {
    moveBy(kDown);
    falling_ = true;
  }
}

void Hero::dropThrough() {
  constexpr int kDrop = 3;
  if (immobile() || falling_ || !touches(Kind::oRealSemiSolid, kDown) ||
      touches(Kind::oElevatorBitBottom, kDown)) {
    return;
  }
  for (int pixel = 0; pixel < kDrop; ++pixel) {
    falling_ = tryMove(kDown);
    // Starting at 3 instead of 1 gets him into the floor faster.
    if (falling_) vvel_ = kSlowest + 2;
  }
}

void Hero::land() {
  falling_ = false;
  // While he is still inside a floor the speed is kept, so a drop through it is not slowed.
  if (!floorAt(*this) && !jumping_) vvel_ = kSlowest;
}

void Hero::recoil() {
  constexpr int kSpeed = 3;
  // He is pushed against the way he faces, at most three pixels a step: a knockback of 7 takes 3,
  // 3 and 1. A blocked move leaves the rest for later steps.
  for (int pixel = 0; pixel < kSpeed && knockback > 0 && tryMove(-wayOf(face)); ++pixel) {
    --knockback;
  }
}

void Hero::choosePicture() {
  // Later tests override earlier ones, so a swing hides a throw, and a throw hides a jump.
  std::string pose = walking_ ? "Walk" : "Still";
  if (jumping_ || falling_) pose = "Jump";
  if (shoottimer_ > 0) pose = "Throw";
  if (!movable()) pose = "Swing";
  setPicture("sVorst" + pose + (face == Facing::left ? "Left" : "Right"));
  animationSpeed = hgo_ >= kRunningDistance ? 0.5 : 0.3;
}

}  // namespace kablumers
