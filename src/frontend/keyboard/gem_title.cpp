/*
 * The logo and the grid hand control to each other. The logo slides in and creates the grid; the
 * grid takes input until it sets holdoff; the logo watches that flag, slides out and changes the
 * room. When the grid has started a white fade to the extend title, the logo leaves the room
 * change to the fade.
 */
#include "frontend/keyboard/gem_title.h"

#include "foundation/music.h"
#include "foundation/overlays/fades.h"
#include "frontend/keyboard/title_rows.h"

namespace kablumers {
namespace {

constexpr int kLogoSpeed = 5;
constexpr int kGridSpeed = 7;

}  // namespace

void GemGrid::create() {
  input_ = maskedInput(game());
  global().gamemode = GameMode::gem;
  testextend_ = save::secret7983.isSet(game().openSave());
}

void GemGrid::step() {
  scrMasterControlScript(game(), input_);
  if (!holdoff) steer();
  // Tested again after steer(), so the slide begins in the step that sets holdoff.
  if (holdoff) holdoffcounter_ += kGridSpeed;
}

void GemGrid::steer() {
  const bool switched = input_.a.press || input_.s.press;
  holdoff = switched || input_.z.press;
  // With the extend mode closed, a and s only leave, just as z does.
  fadingToExtend = switched && testextend_;
  if (fadingToExtend) {
    auto& fade = game().create<WhiteOut>(Kind::oWhiteOut, position());
    fade.docode = WhiteOut::Destination::extendTitle;
  }
  boxes_.steer(input_);
  // The holdoff test keeps a confirmation from starting a stage in the step that leaves.
  if (!holdoff && input_.confirmed() && boxes_.admit(game())) {
    startStage(game(), GameMode::gem, boxes_.selection);
  }
}

void GemGrid::draw(Canvas& canvas) {
  boxes_.draw(canvas, game(), holdoffcounter_);
  const Point at = game().frameView().region.corner() + Point{160, 198 + holdoffcounter_};
  canvas.pen = centredPen(global(), VAlign::top);
  canvas.text(raisedForLanguage(global(), at), describeSelection());
}

std::string GemGrid::describeSelection() const {
  const auto [progress, partest] = boxes_.inspect(game());
  const auto field = [this](Phrase caption, int number) {
    return std::string(caption.in(global())) + std::to_string(number);
  };
  const std::string stage = field({"STAGE ", "ステージ "}, boxes_.selection);
  if (!progress.unlocked) return global().japanese() ? "【ロック】" : stage + " LOCKED";
  return stage + field({"#RECORD: ", "#レコード: "}, progress.record) +
         field({"  TARGET: ", "  もくてき: "}, partest);
}

void GemLogo::create() {
  setPicture(global().japanese() ? "sKablumersGemsJ" : "sKablumersGems");
  global().musictrack.reset();
  scr_musicassign(game());
  scr_musicplay(game());
  origy_ = y();
}

void GemLogo::step() {
  // The states are tested in order without else, so one step can pass through several: a logo that
  // clears its starting height also changes the room in that step.
  if (state_ == State::slidingIn) slideIn();
  if (state_ == State::waiting && grid_ && grid_->holdoff) state_ = State::slidingOut;
  if (state_ == State::slidingOut) {
    moveBy(kUp * kLogoSpeed);
    if (y() < origy_) state_ = State::leaving;
  }
  if (state_ == State::leaving) {
    global().seenintro = false;
    if (!grid_ || !grid_->fadingToExtend) game().goTo(Room::rTitleScreen);
  }
}

void GemLogo::slideIn() {
  // Moves by 5 may overshoot: from -2 the logo reaches 3, and the final moveTo puts it back at 0.
  // The second test lets the arriving step go on to create the grid.
  if (y() < 0) moveBy(kDown * kLogoSpeed);
  if (y() < 0) return;
  state_ = State::waiting;
  grid_ = game().create<GemGrid>(Kind::oGemTitleScreenObject, position());
  moveTo({x(), 0});
}

}  // namespace kablumers
