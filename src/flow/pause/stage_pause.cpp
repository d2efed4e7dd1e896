/*
 * Halts a stage by switching off the other instances while this one stays active to draw the board
 * and hear the key that resumes. The buttons exist only during a pause, created by pause() and
 * destroyed by resume(). Each step also advances the play statistics and sets the game speed. Code
 * that saves the statistics finds them through the live controller.
 */
#include "flow/pause/stage_pause.h"

#include "flow/clear/clear_results.h"
#include "flow/dispatch.h"
#include "foundation/depths.h"
#include "foundation/save/progress.h"
#include "foundation/text.h"
#include "play/stage_start.h"
#include "play/touch_layout.h"

namespace kablumers {
namespace {

constexpr int kSlowSpeed = 6;
constexpr std::array kPauseButtons{Kind::oInGameMainMenu, Kind::oInGameStageSelect};
constexpr Phrase kBoard{"sPauseBoard", "sPauseBoardJ"};
constexpr Point kTargetAt{160, 188};
constexpr Point kRecordAt{160, 212};

}  // namespace

void StagePause::create() {
  setDepth(depth::hud);
  input_ = maskedInput(game());
  const IniFile file = game().openSave();
  statistics = PlayStatistics::read(file);
  // Read once, so the board shows the record as it stood when the stage began.
  record_ = StageProgress::read(file, global().gamemode, global().level).record;
}

void StagePause::inputEvents() {
  if (devices().keyPressed(key::f(5))) game().goTo(Room::rChangeRoom);
}

void StagePause::step() {
  scrMasterControlScript(game(), input_);
  statistics.countStep();
  // The countdown stands first so that it runs in each step, whatever the input. From 5 it falls
  // below 0 in the sixth step, the first that can take a press, and each toggle starts it again.
  if (--bumptimer_ < 0 && input_.enter.press && !game().exists(Kind::oWinObject)) {
    bumptimer_ = kGuardSteps;
    if (!paused_) return pause();
    resume();
  }
  if (paused_ && devices().keyPressed(key::backspace)) goToStageList(game());
  // Set anew in each step that gets here, so the speed returns to normal once slow motion no
  // longer applies.
  game().speed = inSlowMotion() ? kSlowSpeed : World::kNormalSpeed;
}

void StagePause::pause() {
  paused_ = true;
  // The buttons have to be created after this, or they would be switched off with the rest. The
  // scanlines are switched on again because they belong to the screen and not to the stage.
  game().instances().deactivateAllBut(*this);
  game().instances().activate(Kind::oScanlines);
  for (const Kind button : kPauseButtons) game().create(button, game().playView().region.corner());
}

void StagePause::resume() {
  paused_ = false;
  for (const Kind kind : kPauseButtons) {
    for (Instance* button : game().all(kind)) button->destroy();
  }
  game().instances().activateAll();
}

bool StagePause::inSlowMotion() const {
  // Slow motion lasts as long as the key is held, and gives way to a pause, a win or a failure.
  return input_.d.check && !paused_ && !game().exists(Kind::oWinObject) &&
         !game().exists(Kind::oLevelEnd);
}

void StagePause::draw(Canvas& canvas) {
  if (!paused_) return;
  const Point corner = game().playView().region.corner();
  canvas.sprite(kBoard.in(global()), corner);
  canvas.pen = {.font = fDisplay, .horizontal = HAlign::centre};
  canvas.text(corner + kTargetAt,
              "EXPERT TARGET: " + std::to_string(expertTargetOf(currentStage(global()))));
  // A record of 0 means that there is none to show.
  if (record_ > 0) canvas.text(corner + kRecordAt, "RECORD: " + std::to_string(record_));
}

void StagePause::drawOverlay(Canvas& canvas) {
  // The stage controller, which draws the console otherwise, is switched off with the rest.
  if (paused_) drawConsole(game(), canvas);
}

void savePlayStatistics(const Game& game, IniFile& file) {
  // In a room without a pause controller the file is left as it was.
  if (const auto* pause = game.first<StagePause>(Kind::oPauseController)) {
    pause->statistics.write(file);
  }
}

}  // namespace kablumers
