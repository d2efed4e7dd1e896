/*
 * Offers two ways to choose a stage. TextStageGrid leaves the selection to its base class and
 * replaces what is read at the start, how far it scrolls and what the panel says. PracticePicker
 * stands alone: it keeps a number and a cursor with two places, and step() changes one or the
 * other before it starts a stage or goes back to the title.
 */
#include "legacy/menus/stage_pickers.h"

#include "frontend/keyboard/title_rows.h"
#include "legacy/progress_counter.h"

namespace kablumers {

void TextStageGrid::create() {
  input_ = maskedInput(game());
  boxes_.origin = {32, 40};
  const IniFile file = game().openSave();
  // The totals are read once, on creation, so the panel shows them as they stood then.
  clears_ = scr_levelsclearedcount(file);
  coincount_ = file.whole(save::coincount);
}

void TextStageGrid::startSelected() { startStage(game(), global().gamemode, boxes_.selection); }

int TextStageGrid::scrollHeight() const {
  // It scrolls for a grid that it no longer draws.
  constexpr int kColumns = 6;
  constexpr int kPitch = 32;
  // Counts rows of six from stage 1: stages 1 to 6 give 32, and stage 7 gives 64.
  return kPitch * ((boxes_.selection - 1) / kColumns + 1);
}

void TextStageGrid::drawPanel(Canvas& canvas, Point corner,
                              const StageBoxes::Details& stage) const {
  canvas.sprite("sCoverBanner", corner);
  canvas.pen = {.font = fDisplay};
  canvas.text(corner + Point{16, 8}, "PRESS [JUMP] TO PLAY #PRESS [KABLUME] TO RETURN");
  const auto line = [&](int y, const char* caption, int number, const char* after = "") {
    canvas.text(corner + Point{240, y}, caption + std::to_string(number) + after);
  };
  // A locked stage gets the LOCKED note here and neither a record nor a par below.
  line(48, "STAGE ", boxes_.selection, stage.progress.unlocked ? "" : "##LOCKED");
  if (stage.progress.unlocked) {
    line(64, "RECORD: ", stage.progress.record);
    line(80, "PAR:    ", stage.partest);
  }
  line(128, "CLEAR: ", clears_.levelsbeaten);
  line(144, "PAR: ", clears_.levelsparmet);
  line(160, "COINS: ", coincount_);
}

void PracticePicker::create() {
  input_ = maskedInput(game());
  global().points = 0;
  global().gamemode = GameMode::practice;
  highest_ = readProgressCounter(game().openSave());
  chosen_ = global().levelset;
}

void PracticePicker::inputEvents() {
  if (devices().keyPressed('P')) game().goTo(Room::rBuildingRoom);
}

void PracticePicker::step() {
  scrMasterControlScript(game(), input_);
  // With two places, up and down both mean the other one. Pressed together they cancel out.
  if (input_.up.press != input_.down.press) onNumber_ = !onNumber_;
  if (!onNumber_) {
    if (input_.confirmed()) game().goTo(Room::rTitleScreen);
    // Leaves before the number is touched, so left and right do nothing on BACK TO TITLE.
    return;
  }
  chosen_ += input_.right.press - input_.left.press;
  // Wraps at both ends. With 5 as the highest stage, left from 1 gives 0 and so 5, and right from
  // 5 gives 6 and so 1. A levelset above the highest also becomes 1 here.
  if (chosen_ < 1) chosen_ = highest_;
  if (chosen_ > highest_) chosen_ = 1;
  if (input_.confirmed()) startStage(game(), GameMode::practice, chosen_);
}

void PracticePicker::draw(Canvas& canvas) {
  constexpr Point kNumberAt{160, 164};
  constexpr Point kBackAt{160, 188};
  canvas.pen = {.font = fDisplay, .horizontal = HAlign::centre};
  canvas.text({160, 44}, "- LEVEL SELECT -");
  canvas.text(kNumberAt, "[      ]");
  canvas.text(kNumberAt, std::to_string(chosen_));
  canvas.text(kBackAt, "BACK TO TITLE");
  canvas.text(onNumber_ ? kNumberAt : kBackAt,
              onNumber_ ? "<                  >" : ">                  <");
}

}  // namespace kablumers
