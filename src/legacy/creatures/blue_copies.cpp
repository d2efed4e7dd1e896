/*
 * Implements two blue creatures that reuse ActiveCreature with altered traits and input.
 * KeypadBlue first pushes itself about by the held keys, then lends obeyInput() a set of flags
 * built from the keypad. EarlyBlue works in endStep(), where it settles its input, counts its time
 * off the ground and then obeys. It is destroyed when it touches the keypad creature, and a switch
 * leaves a waiting creature in its place.
 */
#include "legacy/creatures/blue_copies.h"

#include <limits>

#include "foundation/looks.h"
#include "play/creatures/active_traits.h"
#include "play/creatures/waiting_creature.h"

namespace kablumers {
namespace {

constexpr ActiveTraits kLiveBlue = kActiveTraits[indexOf(CreatureColour::blue)];

constexpr ActiveTraits kKeypadTraits = [] {
  ActiveTraits traits = kLiveBlue;
  traits.obeysBuilderKey = false;
  return traits;
}();

constexpr ActiveTraits kEarlyTraits = [] {
  ActiveTraits traits = kLiveBlue;
  traits.firstIdleWait = std::numeric_limits<int>::max();
  return traits;
}();

/// How far each held key pushes the keypad's creature in a step, whatever is in the way.
constexpr std::array<std::pair<int, Point>, 5> kPushes{{{touchCode::right, kRight},
                                                        {touchCode::left, kLeft},
                                                        {touchCode::up, kUp},
                                                        {touchCode::down, kDown},
                                                        {touchCode::jump, kUp * 20}}};

constexpr std::array kEarlyModes{Graphics::normal, Graphics::cga, Graphics::bit16, Graphics::neon,
                                 Graphics::shadow};
constexpr Looks kEarlyBurst{
    "sBlueParticle", {{Graphics::cga, "sCyanParticle"}, {Graphics::shadow, "sBlackParticle"}}};

}  // namespace

KeypadBlue::KeypadBlue() : ActiveCreature(CreatureColour::blue, kKeypadTraits) {}

void KeypadBlue::step() {
  ageImmunity(1);
  if (isInside(game().playView())) {
    // Each held key adds its own push, so left and right together cancel out.
    for (const auto& [code, push] : kPushes) {
      if (devices().keyHeld(code)) moveBy(push);
    }
  }
  // Its own flags stay as they were made, for whoever else reads them.
  const InputFlags own = std::exchange(input_, keypadAsFlags());
  obeyInput(game().playView());
  input_ = own;
}

// A tapped key counts as held only in the step in which it goes down, so it acts for one step per
// press; steady movement comes from kPushes instead. Jump alone passes on its real held state.
InputFlags KeypadBlue::keypadAsFlags() const {
  const auto tapped = [&](int code) {
    return ButtonFlags{.check = devices().keyPressed(code), .press = devices().keyPressed(code)};
  };
  InputFlags flags{.left = tapped(touchCode::left),
                   .right = tapped(touchCode::right),
                   .x = {devices().keyHeld(touchCode::jump), devices().keyPressed(touchCode::jump)},
                   .c = tapped(touchCode::block)};
  // A press of numpad 0 leaves both switch flags out for that step.
  if (!devices().keyPressed(key::numpad(0))) {
    // The two are the other way round from the touch keys.
    flags.s = tapped(touchCode::switchBackward);
    flags.a = tapped(touchCode::switchForward);
  }
  return flags;
}

EarlyBlue::EarlyBlue() : ActiveCreature(CreatureColour::blue, kEarlyTraits) {}

void EarlyBlue::collide() {
  meetOthers();
  if (touches(Kind::oBluePlayerFucked)) destroy();
}

void EarlyBlue::endStep() {
  if (devices().keyPressed('K')) game().restartRoom();
  // The exchange clears temppause as it reads it, so the masked input replaces the flags once for
  // each pause.
  if (std::exchange(temppause, false)) input_ = maskedInput(game());
  scrMasterControlScript(game(), input_);

  if (!body_.gateOpen()) body_.uncap = 0;  // Only a press opens its gate, not time.
  hopskip_ = touches(Kind::oSolidParent, kDown) ? 1 : hopskip_ + 1;
  obeyInput(game().frameView());
}

Steering EarlyBlue::steering() const {
  constexpr int kLongHop = 8;
  Steering buttons = ActiveCreature::steering();
  // Standing sets hopskip_ to 1, so 8 is reached in the seventh step off the ground.
  buttons.catchesLips = hopskip_ >= kLongHop;
  return buttons;
}

// Control has to pass on first: if nobody takes it, the early return leaves this creature as it
// was. Forward tries red, then green; backward tries green, then red. The waiting creature
// inherits the vertical speed only if the first choice took over, so when green answers a forward
// switch, that speed is dropped.
void EarlyBlue::switchCreature(CycleWay way) {
  std::array order{CreatureColour::red, CreatureColour::green};
  if (way == CycleWay::backward) std::ranges::reverse(order);
  const auto target = giveControlToFirstOf(game(), order);
  if (!target) return;

  destroy();
  auto& waiting = game().create<WaitingCreature>(Kind::oBlueDummy, position());
  waiting.face = face;
  if (target == order.front()) waiting.fall.vvel = body_.vvel;
}

// In a mode outside the list the call does nothing, and the creature keeps the picture it had.
void EarlyBlue::showPose(Pose pose) {
  if (std::ranges::count(kEarlyModes, global().gamegraphics.value()) > 0) Creature::showPose(pose);
}

std::string_view EarlyBlue::burstPicture() const { return kEarlyBurst[global().gamegraphics]; }

}  // namespace kablumers
