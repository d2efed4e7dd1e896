/*
 * Draws one numbered stage and turns taps into a selection or a start. The selection is the global
 * level, which all buttons compare with their own number, so choosing one deselects the last
 * without any message between them.
 */
#include "frontend/touch/stage_button.h"

#include <string>

#include "foundation/text.h"
#include "frontend/touch/launching_screen.h"
#include "frontend/touch/list_layout.h"

namespace kablumers {
namespace {

constexpr int kFlashSteps = 20;
constexpr double kFlashFadeSteps = 15;
constexpr Point kNumber{-16, -2};
constexpr Point kNumberShadow{-16, 8};

}  // namespace

void StageButton::standFor(int level, const StageProgress& progress) {
  leveldoer_ = level;
  locked_ = !progress.unlocked;
  if (locked_) {
    show("sBlackStageButton");
  } else if (progress.parbeaten) {
    show(beaten_, 1);
  } else {
    show(progress.cleared() ? beaten_ : unbeaten_);
  }
}

void StageButton::inputEvents() {
  // launch() sets menulock, so a tap during the slide cannot change the level that is about to
  // start.
  if (!pointerPressed() || global().menulock || locked_) return;
  // A button that has scrolled under the frame is out of reach.
  if (!listLayout::kOpening.contains(devices().pointerOnCanvas())) return;

  // The stage that the globals already name when the list opens counts as selected, so its first
  // tap starts it.
  if (!selected()) {
    global().level = leveldoer_;
  } else if (auto* list = game().first<LaunchingScreen>(list_)) {
    alphadraw_ = kFlashSteps;
    list->launch();
  }
}

void StageButton::step() {
  if (alphadraw_ > 0) --alphadraw_;
}

void StageButton::draw(Canvas& canvas) {
  if (selected()) canvas.sprite("sStageButtonHighlight", position());
  TouchButton::draw(canvas);

  const std::string number = std::to_string(leveldoer_);
  canvas.pen = {
      .font = fMenuFont, .horizontal = HAlign::centre, .vertical = VAlign::middle, .alpha = 0.5};
  canvas.textBacking(position() + kNumberShadow, number);
  canvas.pen.alpha = 1;
  canvas.text(position() + kNumber, number);

  // The flash begins at 20 / 15, above full alpha, and drops below 1 only when fewer than 15 steps
  // are left, so it holds before it fades.
  canvas.sprite("sSmallWhiteButton", position(), {.alpha = alphadraw_ / kFlashFadeSteps});
}

}  // namespace kablumers
