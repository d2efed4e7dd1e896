/*
 * Runs the screen between stages in two stretches: first any pending coin notices, then a title
 * card that stays for 21 steps before the dispatched room is asked for. showsCard() joins the two:
 * while it is false, the card is neither counted nor drawn.
 */
#include "flow/change_room.h"

#include "flow/dispatch.h"
#include "flow/notices/coin_notices.h"
#include "foundation/expert_targets.h"
#include "foundation/text.h"
#include "play/touch_layout.h"

namespace kablumers {
namespace {

constexpr int kCardSteps = 21;

/// By game mode.
constexpr std::array<Phrase, 3> kTitles{{{"STAGE ", "ステージ "},
                                         {"GEM STAGE ", "ジェムズのステージ "},
                                         {"EXTEND STAGE ", "エクステンドステージ "}}};

}  // namespace

void ChangeRoom::create() {
  addScreenKey(game());
  Scene::create();
  if (global().portrait()) game().devices.addTouchKey({kConsoleScreen, touchCode::jump});
  noticesDue_ = anyNoticePending(global());
}

void ChangeRoom::step() {
  if (std::exchange(noticesDue_, false)) game().create(Kind::oCoinAwardObject, position());
  // cardSteps_ rises only when showsCard() holds, since the || stops at its first true side, so
  // the notices take nothing off the card's 21 steps.
  if (!showsCard() || ++cardSteps_ < kCardSteps) return;
  // A damaged continue point can name a stage that does not exist.
  game().goToRoom(dispatchStage(game()).value_or(nameOf(Room::rNewTitleScreen)));
}

void ChangeRoom::draw(Canvas& canvas) {
  canvas.pen = centredPen(global());
  if (global().gamemode == GameMode::extend) canvas.rectangle(Box::at({}, kPlayArea));
  if (showsCard()) drawCard(canvas);
}

void ChangeRoom::drawCard(Canvas& canvas) const {
  const auto [mode, number] = currentStage(global());
  // The number after the last stage is the mode's ending, which gets no card. Returning here also
  // keeps GameMode::other from indexing kTitles, which has three entries.
  if (mode == GameMode::other || number == stageCount(mode) + 1) return;

  const std::string title =
      std::string(kTitles[indexOf(mode)].in(global())) + std::to_string(number);
  const Point at = raisedForLanguage(global(), kPlayAreaCentre);
  if (mode == GameMode::normal) {
    if (global().gamegraphics == Graphics::neon) canvas.sprite("sNinetiesSwirl", {});
    outlinetext(canvas, textColour(global()), 1, at, title);
  } else {
    canvas.pen.colour = mode == GameMode::extend ? kBlack : kWhite;
    canvas.text(at, title);
  }
}

}  // namespace kablumers
