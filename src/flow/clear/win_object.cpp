/*
 * Plays the stage clear as three states: the iris closes, the view pans to the goal, the tally
 * counts up. create() records the results before the first state, so the tally only shows what is
 * already entered. step() tests the states with separate ifs in their order, so that one step can
 * finish a state and start the next, and age_, raised in endStep(), times the iris.
 */
#include "flow/clear/win_object.h"

#include "flow/dispatch.h"
#include "flow/pause/stage_pause.h"
#include "foundation/depths.h"
#include "foundation/music.h"
#include "play/creatures/active_creature.h"

namespace kablumers {
namespace {

constexpr int kFreezeFrame = 6;
constexpr int kLastFrame = 9;
constexpr int kPanMoves = 8;
constexpr double kMusicFadeMilliseconds = 300;
/// Where the win object stands in the play view after the pan.
constexpr Point kPlaceInView{160, 48};

}  // namespace

void WinObject::create() {
  input_ = maskedInput(game());
  setPicture(global().gamemode == GameMode::extend ? "sWhiteIris" : "sBlackIrisWin");
  setDepth(depth::iris);
  animationSpeed = 0;
  global().musictrack.reset();
  fadeOutTracks(game(), kStageTracks, kMusicFadeMilliseconds);
  game().playEffect(Effect::sndFanfare);
  saveResults();
}

void WinObject::saveResults() {
  const StageId stage = currentStage(global());
  const std::vector<CreatureColour> creatures = creaturesLeft(game());
  IniFile file = game().openSave();
  savePlayStatistics(game(), file);
  const ClearResults results = recordClear(file, stage, static_cast<int>(creatures.size()));
  tally_ = ClearTally(creatures, results);

  global().coinflagforgems = results.coinForGems;
  // In the other modes recordClear() gives no milestones, and the three flags below keep their
  // earlier values.
  if (stage.mode != GameMode::normal) return;
  global().coinflagforclear = results.coinForClears;
  global().coinflagforpar = results.coinForExpertClears;
  global().accessgems = results.gemModeOpened;
}

void WinObject::inputEvents() {
  if (!pointerPressed()) return;
  // Tested before panning, so that the tap which ends the pan does not also complete the tally it
  // starts.
  if (state_ == State::tallying) acknowledge();
  if (state_ == State::panning) startTally(0);
}

void WinObject::step() {
  // Comes first because closeIris() takes the pan's target from position().
  followGoal();
  scrMasterControlScript(game(), input_);
  if (state_ == State::closingIris) closeIris();
  if (state_ == State::panning) pan();
  if (state_ == State::tallying) {
    // Puts the view in its final place even when a press cut the pan short.
    game().playView().moveTo(panTarget_);
    tally_.tick();
    if (input_.confirmed()) acknowledge();
    tally_.countIn();
  }
}

void WinObject::endStep() {
  frame = std::min(age_++, kLastFrame);
  // A tap anywhere on the play view is a tap on the win object.
  setMask(game().playView().region + -position());
}

void WinObject::followGoal() {
  constexpr std::array<std::pair<Kind, Point>, 2> kGoals{
      {{Kind::oTarget, {16, 0}}, {Kind::oGemTarget, {24, 0}}}};
  for (const auto& [kind, offset] : kGoals) {
    if (const Instance* goal = game().first(kind)) moveTo(goal->position() + offset);
  }
}

void WinObject::closeIris() {
  if (age_ == kFreezeFrame) {
    for (auto* creature : game().all<ActiveCreature>(Kind::oPlayerParent)) creature->florex = true;
  }
  if (age_ < kLastFrame) return;
  View& view = game().playView();
  view.target.reset();  // A drag that was under way would pull against the pan.
  panStart_ = view.region.corner();
  panTarget_ = position() - kPlaceInView;
  state_ = State::panning;
}

void WinObject::pan() {
  // The tally's clock takes over from the pan's count.
  if (input_.confirmed() || panMoves_ == kPanMoves) return startTally(panMoves_);
  // Each place is worked out from the start, so rounding does not add up: over 20 pixels the moves
  // reach 2, 5, 7, 10, 12, 15, 17 and 20.
  const Point way = (panTarget_ - panStart_) * ++panMoves_;
  game().playView().moveTo(panStart_ + Point{way.x / kPanMoves, way.y / kPanMoves});
}

void WinObject::startTally(int clock) {
  tally_.startAt(clock);
  state_ = State::tallying;
}

void WinObject::acknowledge() {
  // A tap and a key in the same step must not pass over a stage.
  if (tally_.finished() && !std::exchange(leaving_, true)) {
    // The change room dispatches by this number, so it must be raised before that room runs.
    ++global().level;
    stopTracks(game(), kStageTracks);
    game().goTo(Room::rChangeRoom);
  }
  tally_.skipToEnd();
}

void WinObject::draw(Canvas& canvas) {
  Object::draw(canvas);
  if (state_ == State::tallying) tally_.draw(canvas, global(), game().playView().region.corner());
}

}  // namespace kablumers
