/*
 * Lets the player pick a normal stage: StageBoxes holds the selection and the boxes, and this
 * class adds the input, the start of the stage and the panel. step() also moves the object itself
 * to match the selected row, since the room's view follows it. draw() calls inspect(), so drawing
 * an unlocked selection also sets the current level.
 */
#include "frontend/keyboard/stage_grid.h"

#include "foundation/music.h"
#include "frontend/keyboard/title_rows.h"

namespace kablumers {

void StageGrid::create() {
  stopTracks(game(), tracksUpTo(Track::mBGM10));
  input_ = maskedInput(game());
  // Zero stands for no remembered stage, so the default selection of 1 stays.
  if (global().graveselect != 0) boxes_.selection = global().graveselect;
}

void StageGrid::step() {
  scrMasterControlScript(game(), input_);
  boxes_.steer(input_);
  if (input_.confirmed() && boxes_.admit(game())) startSelected();
  if (input_.z.press) game().goTo(Room::rTitleScreen);
  moveTo({x(), scrollHeight()});
}

void StageGrid::startSelected() { startStage(game(), GameMode::normal, boxes_.selection); }

int StageGrid::scrollHeight() const {
  // Selection 1 gives 22, and selection 80 gives 22 * 16 = 352.
  return boxes_.spacing.y * ((boxes_.selection - 1) / boxes_.columns + 1);
}

void StageGrid::draw(Canvas& canvas) {
  boxes_.draw(canvas, game());
  // The panel hangs on the view's corner so that it keeps its place on the screen while the boxes
  // scroll.
  drawPanel(canvas, game().frameView().region.corner(), boxes_.inspect(game()));
}

void StageGrid::drawPanel(Canvas& canvas, Point corner, const StageBoxes::Details& stage) const {
  const auto drawLayer = [&](double layer) {
    canvas.sprite("sStageSelect", corner, {.frame = layer});
    if (global().japanese()) canvas.sprite("sStageSelectJ", corner, {.frame = layer});
  };
  constexpr int kPanel = 0;
  constexpr int kLockedNotice = 1;
  drawLayer(kPanel);
  if (!stage.progress.unlocked) return drawLayer(kLockedNotice);

  canvas.pen = {.font = fDisplay, .horizontal = HAlign::right};
  canvas.text(corner + Point{82, 40}, std::to_string(boxes_.selection));
  canvas.text(corner + Point{82, 55}, std::to_string(stage.progress.record));
  canvas.text(corner + Point{82, 68}, std::to_string(stage.partest));
  if (stage.progress.parbeaten) canvas.sprite("sNewParStar", corner + Point{15, 52});
}

}  // namespace kablumers
