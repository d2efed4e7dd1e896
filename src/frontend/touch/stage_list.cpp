#include "frontend/touch/stage_list.h"

#include <string>

#include "foundation/expert_targets.h"
#include "foundation/text.h"
#include "frontend/touch/list_layout.h"
#include "frontend/touch/stage_button.h"

namespace kablumers {
namespace {

constexpr Point kClearsTotal{202, 1144};
constexpr Point kExpertClearsTotal{522, 1144};
constexpr int kScrollSpeed = 24;

}  // namespace

void StageList::create() {
  LaunchingScreen::create();
  global().gamemode = mode_;
  createButtons();
}

void StageList::createButtons() {
  const IniFile file = game().openSave();
  for (int level = 1; level <= stageCount(mode_); ++level) {
    const StageProgress progress = StageProgress::read(file, mode_, level);
    game()
        .create<StageButton>(button_, listLayout::buttonPosition(level))
        .standFor(level, progress);
    if (progress.unlocked && progress.cleared()) ++totalbeaten_;
    if (progress.unlocked && progress.parbeaten) ++totalpar_;
  }
}

void StageList::step() {
  // Before the slide, so that a slide which ends in this step has the last word.
  if (devices().keyPressed(key::backspace)) game().goTo(Room::rNewTitleScreen);
  LaunchingScreen::step();
}

void StageList::drawOverlay(Canvas& canvas) {
  canvas.pen = {.font = fMenuFont, .horizontal = HAlign::centre, .vertical = VAlign::middle};
  canvas.text(kClearsTotal, std::to_string(totalbeaten_));
  canvas.text(kExpertClearsTotal, std::to_string(totalpar_));
  LaunchingScreen::drawOverlay(canvas);
}

void NormalStageList::create() {
  // The game mode stays as it came, and the records open their rows before the buttons read them.
  LaunchingScreen::create();
  IniFile file = game().openSave();
  scrUnlockLevels(file);
  createButtons();
}

void NormalStageList::step() {
  if (opened_) game().frameView().speed.y = kScrollSpeed;
  opened_ = true;
  StageList::step();
}

void NormalStageList::drawOverlay(Canvas& canvas) {
  canvas.sprite("sStageListFrame", {0, 0}, {.frame = 0});
  canvas.sprite("sStageListFrame", {0, kWindow.height / 2}, {.frame = 1});
  StageList::drawOverlay(canvas);
}

}  // namespace kablumers
