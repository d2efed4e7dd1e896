/*
 * Reads the progress of every extend stage once, on creation, then steers a cursor between the row
 * of stages and EXIT. A confirmed stage starts through startStage, while leaving goes through a
 * white fade that carries its destination. The gleam behind the logo runs on its own timer.
 */
#include "frontend/keyboard/extend_title.h"

#include "foundation/expert_targets.h"
#include "foundation/music.h"
#include "foundation/overlays/fades.h"
#include "frontend/keyboard/title_rows.h"

namespace kablumers {

void ExtendTitle::create() {
  scrMusicKill(game());
  setPicture(global().japanese() ? "sKablumerExtendLogoJ" : "sKablumerExtendLogo");
  animationSpeed = 0;
  levelstate_ = global().level;
  const IniFile file = game().openSave();
  for (int stage = 1; stage <= stageCount(GameMode::extend); ++stage) {
    stages_.push_back(StageProgress::read(file, GameMode::extend, stage));
    // Ends as the last unlocked stage, even if an earlier one is locked.
    if (stages_.back().unlocked) highestreached_ = stage;
  }
  // Opens the first stage in this copy only; the save file is not written.
  stages_.front().unlocked = true;
  input_ = maskedInput(game());
}

void ExtendTitle::step() {
  scrMasterControlScript(game(), input_);
  sweep();
  if (!onExit_) steerStages();
  // A second test rather than an else: when down moves the cursor to EXIT, steerExit sees the same
  // input in the same step.
  if (onExit_) steerExit();
  if (input_.a.press || input_.s.press || input_.z.press) fadeToTitle();
}

// After the first 60 steps the gleam moves 5 pixels a step until it passes the play area. It then
// returns to x 24 and waits for a random time.
void ExtendTitle::sweep() {
  constexpr int kSpeed = 5;
  constexpr int kRestingPlace = 24;
  if (flourishtimer_ > 0) --flourishtimer_;
  if (flourishtimer_ == 0) flourishcross_ += kSpeed;
  if (flourishcross_ < kPlayArea.width) return;
  flourishcross_ = kRestingPlace;
  flourishtimer_ = game().random.whole(49, 144);
}

void ExtendTitle::steerStages() {
  // Each press counts as 1, so left and right together cancel out. The clamp also corrects the
  // starting value taken from the global level: 12 becomes 3 if stage 3 is the highest reached.
  levelstate_ =
      std::clamp(levelstate_ + input_.right.press - input_.left.press, 1, highestreached_);
  if (input_.confirmed()) {
    // Uses up the confirmation. Otherwise down pressed in the same step would let steerExit take
    // it as a confirmation of EXIT too.
    input_.x.press = input_.enter.press = false;
    startStage(game(), GameMode::extend, levelstate_);
  }
  onExit_ = input_.down.press;
}

void ExtendTitle::steerExit() {
  if (input_.up.press) {
    onExit_ = false;
  } else if (input_.confirmed()) {
    fadeToTitle();
  }
}

void ExtendTitle::fadeToTitle() {
  auto& fade = game().create<WhiteOut>(Kind::oWhiteOut, position());
  fade.alphado = 0;
  fade.docode = WhiteOut::Destination::titleIntro;
}

void ExtendTitle::draw(Canvas& canvas) {
  canvas.sprite("sKablumerExtendFlourish", {flourishcross_, 0});
  canvas.sprite(*picture(), {});
  for (int stage = 1; stage <= std::ssize(stages_); ++stage) drawTile(canvas, stage);

  constexpr Point kExitAt{160, 178};
  const std::string_view exit = Phrase{"EXIT", "もどる"}.in(global());
  canvas.pen = centredPen(global(), VAlign::top);
  canvas.pen.colour = kBlack;
  canvas.text(kExitAt, exit);
  if (onExit_) outlinetext(canvas, kWhite, 1, kExitAt, exit);
}

void ExtendTitle::drawTile(Canvas& canvas, int stage) const {
  const StageProgress& progress = stages_[stage - 1];
  // Stage 1 stands at x 72 and stage 8 at 240; sprite frames count from 0, hence the stage less
  // one.
  const Point at{72 + 24 * (stage - 1), 115};
  if (!progress.unlocked) return canvas.sprite("sExtendLevelsBlank", at);

  const bool selected = !onExit_ && stage == levelstate_;
  const SpriteStyle numbered{.frame = stage - 1.0};
  canvas.sprite("sExtendLevels", at, numbered);
  if (selected) canvas.sprite("sExtendLevelsHighlight", at, numbered);
  if (progress.parbeaten) canvas.sprite("sExtendLevelsEs", at, {.frame = selected ? 1.0 : 0.0});
}

}  // namespace kablumers
