/*
 * Runs the creatures that stand by until they are given control. Setting `switcher`, as
 * giveControlToFirstOf() does, is the request, and step() answers it by putting an ActiveCreature
 * in the creature's place once there is ground beneath. Until then a WaitingCreature's step
 * combines the fall, the idle clock and the pose, in an order chosen by the traits of its colour.
 * A deadly touch leads to perish(), which asks for another waiting creature of the same colour.
 */
#include "play/creatures/waiting_creature.h"

#include "foundation/depths.h"
#include "play/creatures/active_creature.h"
#include "play/piece.h"
#include "play/stage_controller.h"

namespace kablumers {

/// How the five waiting creatures differ.
struct WaitingTraits {
  struct Wait {
    int least;
    int spread;
  };
  Wait firstIdle;
  Wait laterIdle;
  bool startsInIdlePicture = false;  ///< In the "normal" mode, until its first step.
  bool passesControlOn = false;      ///< If it dies about to take control, its successor does.
  bool timeStopsInAir = false;
  bool liftsOutOfBlocks = false;
};

namespace {

constexpr WaitingTraits kReddish{{36, 48}, {48, 88}, true};
constexpr WaitingTraits kGreen{{60, 84}, {48, 84}, true, false, true, true};
constexpr WaitingTraits kBluish{{48, 96}, {64, 108}, false, true};
constexpr ByColour<WaitingTraits> kTraits{kReddish, kReddish, kGreen, kBluish, kBluish};

int drawWait(Random& random, const WaitingTraits::Wait& wait) {
  // Rounding up gives a whole number of steps: a least wait of 36 and a draw of 10.2 make 47.
  return static_cast<int>(std::ceil(wait.least + random.real(wait.spread)));
}

}  // namespace

WaitingCreature::WaitingCreature(CreatureColour colour)
    : Creature(colour), traits_(kTraits[indexOf(colour)]) {}

void WaitingCreature::create() {
  Creature::create();
  setDepth(depth::waitingCreature);
  face = firstFacing();
  waittimer_ = drawWait(game().random, traits_.firstIdle);
  const bool idlePicture = traits_.startsInIdlePicture && global().gamegraphics == Graphics::normal;
  const Pose standing = idlePicture ? Pose::idle : Pose::still;
  showPose(FreeFall::onGround(*this) ? standing : Pose::jump);
}

Facing WaitingCreature::firstFacing() const {
  const auto liesToTheLeft = [&](Kind kind) {
    const Instance* goal = game().first(kind);
    return goal && goal->x() + kPanel.width < x();
  };
  const bool onPad = touches(kinds().pad, kDown) || touches(Kind::oStartingPanel, kDown);
  const bool left = onPad && (liesToTheLeft(Kind::oTarget) || liesToTheLeft(Kind::oGemTarget));
  // The inequality works as an exclusive or: a face switcher reverses whichever side was chosen.
  // Away from the pads, a creature therefore faces left on a switcher and right without one.
  return left != touches(Kind::oFaceSwitcher) ? Facing::left : Facing::right;
}

void WaitingCreature::step() {
  // Where time stops in the air, the pose is settled before the fall and shows how the step began.
  // In the other order a landing shows at once. Both test for control before falling, so a
  // creature that lands in this step takes over in the next one at the earliest.
  if (traits_.timeStopsInAir) {
    if (FreeFall::onGround(*this)) passTime();
    settle();
    tryTakeControl();
    fall.apply(*this);
  } else {
    tryTakeControl();
    fall.apply(*this);
    passTime();
    settle();
  }
}

void WaitingCreature::tryTakeControl() {
  if (switcher && FreeFall::onGround(*this)) turnInto<ActiveCreature>(kinds().active);
}

void WaitingCreature::passTime() {
  ageImmunity(1);
  spriteimage += kIdleFramesPerStep;
  if (idling_ && spriteimage >= kLastIdleFrame) {
    idling_ = false;
    spriteimage = 0;
  }
  // The wait is drawn as an idle animation starts, but runs down only outside it. As this test
  // precedes the countdown, a wait of 48 takes 48 steps and the animation starts in the one after.
  if (!idling_ && waittimer_ <= 0) {
    idling_ = true;
    spriteimage = 0;
    waittimer_ = drawWait(game().random, traits_.laterIdle);
  }
  if (!idling_) --waittimer_;
}

void WaitingCreature::settle() {
  const Pose standing = idling_ ? Pose::idle : Pose::still;
  const bool onGround = FreeFall::onGround(*this);
  // FreeFall::apply() keeps the speed of a fall whose last pixel just reaches the ground.
  // Resetting it here makes the next fall begin at 1.25 again.
  if (onGround) fall.vvel = 1;
  showPose(onGround ? standing : Pose::jump);
  frame = std::floor(spriteimage);
}

void WaitingCreature::collide() {
  if (inDeadlyTouch()) return perish();
  giveWayTo(Kind::oBlueBlock);
  giveWayTo(Kind::oDeepBlueBlock);
  if (traits_.liftsOutOfBlocks && touches(Kind::oImpassableBlock)) liftOutOfBlocks();
}

void WaitingCreature::perish() {
  if (!die()) return;
  requestCreature(game(), {colour(), /*waiting=*/true});
  auto* controller = game().first<StageController>(Kind::oKablumerGameController);
  // If `switcher` is still set, the creature died after it was chosen but before it could take
  // over.
  if (controller && switcher && traits_.passesControlOn) controller->extranote = true;
}

void WaitingCreature::liftOutOfBlocks() {
  constexpr int kHighestLift = 16;
  for (int lift = 1; lift <= kHighestLift; ++lift) {
    if (!touches(Kind::oImpassableBlock, kUp * lift)) moveBy(kUp * lift);
  }
}

void BareWaitingCreature::create() {
  setMask(kCreatureBox);
  setDepth(depth::waitingCreature);
  setPicture(defaultCreaturePicture(CreatureColour::red));
  animationSpeed = 0.33;
}

void BareWaitingCreature::step() {
  if (switcher && FreeFall::onGround(*this)) {
    // Only the position and the facing carry over. The return below keeps the replaced object from
    // falling or changing its picture in this step.
    game().create<ActiveCreature>(Kind::oRealPlayer, position()).face = face;
    destroy();
  }
  fall_.apply(*this);
  const Pose pose = FreeFall::onGround(*this) ? Pose::idle : Pose::jump;
  setPicture(creaturePicture(CreatureColour::red, pose, face, Graphics::normal).value_or(""));
}

std::optional<CreatureColour> giveControlToFirstOf(Game& game,
                                                   std::span<const CreatureColour> colours) {
  // The order of `colours` is their priority: given red and then green, green creatures are marked
  // only if no red one is waiting. The result is empty if none of the colours has any.
  for (const CreatureColour colour : colours) {
    const auto creatures = game.all<WaitingCreature>(kindsOf(colour).waiting);
    for (WaitingCreature* creature : creatures) creature->switcher = true;
    if (!creatures.empty()) return colour;
  }
  return {};
}

}  // namespace kablumers
