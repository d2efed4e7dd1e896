/*
 * Runs the player's creature through each step: its immunity ages, the buttons are read, it moves,
 * acts or switches, and then it chooses its picture. `body_` carries the movement state into
 * moveBody(), and is matched with the object's position before and after. Acting, dying, switching
 * and freezing all end in destroy(), but they differ in what stays: the ActionField with its
 * `trigger` set, a burst, a waiting creature or a still picture. What differs between colours
 * comes from `traits_`.
 */
#include "play/creatures/active_creature.h"

#include "foundation/depths.h"
#include "play/camera/marker.h"
#include "play/creatures/action_field.h"
#include "play/creatures/active_traits.h"
#include "play/creatures/waiting_creature.h"
#include "play/stage_controller.h"

namespace kablumers {
namespace {

constexpr double kFramesPerStep = 0.2;

// Lets moveBody() ask about the room through the Ground concept, so that the movement code needs
// no knowledge of instances. It holds a reference and is built afresh for each move.
struct RoomGround {
  const Population& instances;

  bool solid(const Box& box) const { return instances.anyIn(box, Kind::oSolid); }
  bool solidParent(const Box& box) const { return instances.anyIn(box, Kind::oSolidParent); }
};

}  // namespace

ActiveCreature::ActiveCreature(CreatureColour colour)
    : ActiveCreature(colour, kActiveTraits[indexOf(colour)]) {}

// Keeps a reference to `traits`, which must outlive the creature.
ActiveCreature::ActiveCreature(CreatureColour colour, const ActiveTraits& traits)
    : Creature(colour), traits_(traits) {}

void ActiveCreature::create() {
  Creature::create();
  setDepth(depth::creature);
  body_.position = position();
  input_ = maskedInput(game());

  field_ = game().create<ActionField>(kinds().field, position());
  field_->owner = *this;
  game().create<Marker>(Kind::oIndicator, position() + kUp * 16).owner = *this;

  framesPerStep_ = kFramesPerStep;
  showPose(touches(Kind::oSolid, kDown) ? Pose::still : Pose::jump);
  // The random part is rounded up: for red, a draw of 30.2 adds 31 to 104, so the first idling
  // comes after 135 steps without waking.
  idletimermax_ = traits_.firstIdleWait +
                  static_cast<int>(std::ceil(game().random.real(traits_.firstIdleSpread)));
}

void ActiveCreature::inputEvents() {
  if (traits_.has1BitKey && devices().keyPressed(key::numpad(0))) {
    global().gamegraphics = Graphics::bit1;
  }
}

void ActiveCreature::step() {
  // Full immunity of 24 lasts 24 steps in extend mode and 8 steps in the others.
  ageImmunity(global().gamemode == GameMode::extend ? 1 : 3);
  readInput();
  obeyInput(game().playView());
}

void ActiveCreature::obeyInput(const View& view) {
  // Scanning can start only on solid ground, but then lasts for as long as space is held, even if
  // the ground goes.
  scanning_ = input_.space.check && (scanning_ || touches(Kind::oSolid, kDown));
  spriteimage += framesPerStep_;

  const bool acting = !scanning_ && isInside(view);
  if (acting) {
    move();
    act();
  }
  // Red, pink and green may switch even while scanning or out of view; blue and deep blue only in
  // a step in which they act.
  if (acting || traits_.switchesWhileNotActing) trySwitch();

  if (body_.hvel != 0) face = body_.hvel < 0 ? Facing::left : Facing::right;
  updateIdle();
  if (traits_.obeysCinemaKeys && game().exists(Kind::oCinemaObject)) answerCinemaKeys();
  choosePicture();

  const bool testPlayEnds = devices().keyPressed('P') && game().exists(Kind::oBuildingRoomObject);
  if (testPlayEnds && traits_.obeysBuilderKey) destroy();
  // Comes after choosePicture(), so that the frozen body gets the picture and frame of this very
  // step.
  if (florex) freeze();
}

void ActiveCreature::readInput() {
  if (game().exists(Kind::oPauseFlash)) {
    input_.x.check = input_.z.check = input_.c.check = input_.enter.check = true;
  }
  scrMasterControlScript(game(), input_);
}

// The edges count as outside: a creature exactly at 0 or at the full width or height does not act.
bool ActiveCreature::isInside(const View& view) const {
  const Point inView = position() - view.region.corner();
  return inView.x > 0 && inView.x < kPlayArea.width && inView.y > 0 && inView.y < kPlayArea.height;
}

Steering ActiveCreature::steering() const {
  return {.left = input_.left.check,
          .right = input_.right.check,
          .directionPressed = input_.left.press || input_.right.press,
          .jump = input_.x.check,
          .jumpPressed = input_.x.press};
}

void ActiveCreature::move() {
  const Steering buttons = steering();
  body_.position = position();
  const MoveResult result = moveBody(body_, buttons, RoomGround{game().instances()});
  moveTo(body_.position);
  if (result.jumped) game().playEffect(Effect::sndJump);

  // Read after the move, which has just counted the gate. With left and right both held, red and
  // pink wake although their speed falls to 0; the others wake only by speed or a jump press.
  const bool steered = body_.gateOpen() && (buttons.left || buttons.right);
  if (buttons.jumpPressed || (traits_.wokenByDirection ? steered : body_.hvel != 0)) {
    idling_ = false;
    idletimer_ = 0;
  }
}

bool ActiveCreature::mayAct() const { return !game().exists(Kind::oWinObject); }

// KABLUME waits for the start gate, BLOCK does not. If green presses both in one step, the block
// wins. `trigger` has to be set before the creature goes, since the field reads it afterwards.
void ActiveCreature::act() {
  if (!field_ || !mayAct()) return;
  const bool kablume = kinds().blast && input_.z.press && body_.gateOpen();
  const bool block =
      kinds().block && input_.c.press && !touches(Kind::oDummyParent) && !touches(Kind::oScreen);
  if (!kablume && !block) return;
  field_->trigger = block ? ActionField::Trigger::block : ActionField::Trigger::kablume;
  destroy();
}

void ActiveCreature::trySwitch() {
  // Leaving on z or c also keeps a creature that act() has just destroyed from turning into a
  // waiting one. If s and a go down together, s wins.
  if (input_.z.press || input_.c.press || !(input_.s.press || input_.a.press)) return;
  switchCreature(input_.s.press ? CycleWay::forward : CycleWay::backward);
}

// Another creature must take control first; if none can, this one stays active and unchanged.
// Green going forward tries blue, deep blue, red and pink in turn, and hands on its falling speed
// only if blue or deep blue takes over.
void ActiveCreature::switchCreature(CycleWay way) {
  const auto target = giveControlToFirstOf(game(), coloursAfter(colour(), way));
  if (!target) return;

  auto& waiting = turnInto<WaitingCreature>(kinds().waiting);
  const ColourSet& keepsSpeed =
      way == CycleWay::forward ? traits_.keepsSpeedForward : traits_.keepsSpeedBackward;
  if (keepsSpeed.contains(*target)) waiting.fall.vvel = body_.vvel;
}

// Idling ends when the frame set by the step before reaches 39, which at 0.33 frames a step takes
// 119 steps. After that the later wait applies.
void ActiveCreature::updateIdle() {
  if (!idling_ && ++idletimer_ >= idletimermax_) startIdle();
  if (idling_ && frame >= kLastIdleFrame) {
    idling_ = false;
    idletimermax_ = traits_.laterIdleWait;
  }
}

void ActiveCreature::startIdle() {
  idling_ = true;
  idletimer_ = 0;
  // `frame` is reset too, because updateIdle() tests it straight after this call, and an old value
  // of 39 or more would end the idling at once.
  frame = spriteimage = 0;
}

void ActiveCreature::answerCinemaKeys() {
  constexpr int kFigures = 32;
  if (devices().keyPressed('7')) startIdle();
  if (!devices().keyPressed('0')) return;
  for (int figure = 0; figure < kFigures; ++figure) {
    const Point at{game().frameView().region.left - game().random.whole(0, 95),
                   game().random.whole(0, 143)};
    game().create(Kind::oGreenDummyJump, at);
  }
}

// Later tests override earlier ones: jump beats walk, and walk beats idle and still. The frame
// counter follows `idling_` rather than the pose, so an idling creature that falls keeps the idle
// rate.
void ActiveCreature::choosePicture() {
  Pose pose = idling_ ? Pose::idle : Pose::still;
  if (body_.hvel != 0) pose = Pose::walk;
  if (!touches(Kind::oSolid, kDown)) pose = Pose::jump;
  showPose(pose);
  if (pictureName() == "sGreenPlayerStillRight1Bit") setPicture("sGreenPlayerStillRight1BitBackup");
  framesPerStep_ = idling_ ? kIdleFramesPerStep : kFramesPerStep;
  frame = std::floor(spriteimage);
}

void ActiveCreature::freeze() {
  Instance& frozen = game().create(Kind::oDummyRealDummy, position());
  frozen.setPicture(picture());
  frozen.frame = frame;
  destroy();
}

void ActiveCreature::collide() {
  meetOthers();
  if (touches(kind())) destroy();
}

// Beams clear the immunity before the deadly test, so red, green and blue can die in the same
// step. A step in which z goes down spares the creature. A new one is requested only if the colour
// has no active creature left.
void ActiveCreature::meetOthers() {
  forEachTouching(Kind::oDummyParent, [&](const Instance& waiting) { makeWayFor(waiting); });

  if (traits_.beamsEndImmunity && (touches(Kind::oLazerBit) || touches(Kind::oLazerBit2))) {
    justborn = 0;
  }
  if (input_.z.press || !inDeadlyTouch()) return;
  if (die()) requestCreature(game(), {colour()});
}

// At equal x it goes right. `body_` must follow the push, because the field takes its cell from
// it.
void ActiveCreature::makeWayFor(const Instance& waiting) {
  pushOutOf(Kind::oDummyParent, waiting.x() <= x() ? kRight : kLeft);
  body_.position = position();
}

// With no animation of its own, it holds the frame that freeze() gives it.
void FrozenBody::create() {
  setDepth(depth::creature);
  animationSpeed = 0;
}

}  // namespace kablumers
