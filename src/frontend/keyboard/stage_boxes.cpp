/*
 * Handles selection, admission and drawing for a grid of stages, on behalf of the screen that owns
 * it. Stages count from 1 and fill the rows from left to right. steer() changes the selection, and
 * the other methods read the save file anew to learn what is unlocked.
 */
#include "frontend/keyboard/stage_boxes.h"

#include "foundation/expert_targets.h"
#include "foundation/text.h"

namespace kablumers {
namespace {

bool wasSkipped(const IniFile& file, int stage) {
  constexpr std::array kMarkedSlots{1, 2, 3};
  return std::ranges::any_of(kMarkedSlots,
                             [&](int slot) { return file.number(save::skipslot(slot)) == stage; });
}

int moveAskedFor(const InputFlags& input, int columns) {
  if (input.right.press) return 1;
  if (input.left.press) return -1;
  if (input.down.press) return columns;
  return input.up.press ? -columns : 0;
}

}  // namespace

void StageBoxes::steer(const InputFlags& input) {
  const int count = stageCount(mode);
  const int move = moveAskedFor(input, columns);
  // The selection is made zero-based for the modulo and then put back. With eighty stages in five
  // columns, down from 78 gives (77 + 5 + 80) % 80 + 1 = 3.
  if (move != 0) selection = (selection - 1 + move + count) % count + 1;
}

bool StageBoxes::admit(Game& game) const {
  const bool unlocked = StageProgress::read(game.openSave(), mode, selection).unlocked;
  if (!unlocked) game.sound.play(nameOf(Effect::sndBreak));
  return unlocked;
}

void StageBoxes::draw(Canvas& canvas, Game& game, int drop) const {
  constexpr Point kNumberInset{4, 4};
  const IniFile file = game.openSave();
  canvas.pen = {.font = fDisplay, .colour = kBlack};
  for (int stage = 1; stage <= stageCount(mode); ++stage) {
    const StageProgress progress = StageProgress::read(file, mode, stage);
    const bool selected = stage == selection;
    // In five columns, stage 7 stands in column 1 of row 1, both counted from 0.
    const Point at = origin + Point{spacing.x * ((stage - 1) % columns),
                                    spacing.y * ((stage - 1) / columns) + drop};
    if (progress.unlocked) {
      canvas.sprite(selected ? selectedOpenBox : openBox, at);
    } else {
      canvas.sprite(selected ? "sLightGrayLevelBox" : "sGrayLevelBox", at);
    }
    // The mark covers the box drawn before it, so it has to come ahead of the star and the number.
    if (marksSkips && wasSkipped(file, stage)) {
      canvas.sprite(selected ? "sHighlightLevelBox" : "sRedLevelBox", at);
    }
    if (progress.parbeaten) canvas.sprite("sLevelBoxParStar", at);
    canvas.text(at + kNumberInset, std::to_string(stage));
  }
}

StageBoxes::Details StageBoxes::inspect(Game& game) const {
  Details details{StageProgress::read(game.openSave(), mode, selection)};
  if (details.progress.unlocked) {
    // The level is set first because scr_parload() is given the globals and no stage number. A
    // locked stage leaves the current level alone and its target at 0.
    game.global.level = selection;
    scr_parload(game.global, details.partest);
  }
  return details;
}

}  // namespace kablumers
