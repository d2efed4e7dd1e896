/*
 * Saves the play statistics when a stage fails, shows the message for a fixed time and then moves
 * on to the room that starts the stage again.
 */
#include "flow/notices/failed_notice.h"

#include "flow/pause/stage_pause.h"
#include "foundation/depths.h"
#include "foundation/text.h"

namespace kablumers {

void FailedNotice::create() {
  setDepth(depth::notice);
  IniFile file = game().openSave();
  // The numbers come from the live StagePause, so they have to be written before the room changes.
  savePlayStatistics(game(), file);
}

void FailedNotice::step() {
  constexpr int kSteps = 37;
  // Counted before the test, so the room changes in the 37th step.
  if (++steps_ >= kSteps) game().goTo(Room::rChangeRoom);
}

void FailedNotice::draw(Canvas& canvas) {
  constexpr Phrase kFailed{"STAGE FAILED", "ステージしっぱい"};
  constexpr int kGreenJapaneseShift = 6;
  Point at = raisedForLanguage(global(), game().playView().region.corner() + kPlayAreaCentre);
  if (global().japanese() && global().gamegraphics == Graphics::cgab) at.x -= kGreenJapaneseShift;
  canvas.pen = centredPen(global());
  outlinetext(canvas, textColour(global()), 1, at, kFailed.in(global()));
}

}  // namespace kablumers
