/*
 * Runs a stage from set-up to its end. When it is created, the controller reads the begin counts,
 * so these must be in the globals before it is made, and notes where the colours start. Later a
 * lost creature is replaced through the chargeit slot: requestCreature fills it, and the next step
 * serves it and lowers the counter. The same step hands out control, creates oLevelEnd once every
 * counter is 0, and repairs a stage left without an active creature or without a colour that still
 * has some to play.
 */
#include "play/stage_controller.h"

#include "foundation/depths.h"
#include "foundation/music.h"
#include "foundation/palettes.h"
#include "foundation/save/keys.h"
#include "play/creatures/waiting_creature.h"
#include "play/stage_backdrop.h"
#include "play/stage_hud.h"
#include "play/stage_start.h"
#include "play/touch_layout.h"

namespace kablumers {

void StageController::create() {
  setDepth(depth::hud);
  setUpStageLayout(game());
  global().graveselect = thislevel_ = global().level;
  dressStage();
  // beginCounts_ stays as it is and settles which counters are drawn; counters_ falls as creatures
  // are used up.
  counters_ = beginCounts_ = beginCounts(global());
  findStartPositions();
  // A view that has to settle first gets a longer wait.
  firsttimer_ = game().frameView().region.corner() == Point() ? 4 : 12;
  saveContinuePoint();
}

void StageController::dressStage() {
  if (global().gamegraphics == Graphics::winter) game().create(Kind::oWinterController, position());
  if (global().gamegraphics == Graphics::grass) game().create(Kind::oGrassController, position());
  scr_musicassign(game());
  scr_musicplay(game());
  if (game().exists(Kind::oCinemaObject)) {
    for (View& view : game().views) view.target = Kind::oIndicator2;
  }
  setStageBackdrop(game());
  game().display.palette = paletteOf(global().gamegraphics);
}

void StageController::findStartPositions() {
  if (const Instance* panel = game().first(Kind::oDummyStartingPanel)) {
    // 8, 24 and 40 are the middles of the three 16-wide thirds of a 48-wide panel.
    starts_[indexOf(CreatureColour::blue)] = panel->position() + Point{8, -8};
    starts_[indexOf(CreatureColour::green)] = panel->position() + Point{24, -8};
    starts_[indexOf(CreatureColour::red)] = panel->position() + Point{40, -8};
    return;
  }
  for (const CreatureColour colour : kColourCycle) {
    const Instance* waiting = game().first(kindsOf(colour).waiting);
    if (waiting) starts_[indexOf(colour)] = waiting->position();
  }
}

void StageController::saveContinuePoint() {
  if (global().gamemode != GameMode::normal || global().level <= 1) return;
  IniFile file = game().openSave();
  file.write(save::autosavemode, global().gamemode.spelling());
  file.write(save::autosave, global().level);
}

void StageController::inputEvents() {
  if (devices().keyPressed(key::f(5))) game().goTo(Room::rChangeRoom);
}

void StageController::step() {
  if (const auto request = std::exchange(chargeit, {})) serve(*request);
  // From 4 the timer reaches -1 in the fifth step, gives control once and then stays at -1.
  if (firsttimer_ >= 0 && --firsttimer_ < 0) giveControlToFirstOf(game(), kFirstPickOrder);

  const bool noneLeft = counters_ == ByColour<int>{};
  if (noneLeft && !game().exists(Kind::oWinObject) && !game().exists(Kind::oLevelEnd)) {
    game().create(Kind::oLevelEnd, position());
  }
  fillVacancy();
  for (const CreatureColour colour : kFirstPickOrder) replaceMissing(colour);

  const bool anyPad = std::ranges::any_of(devices().pads(), &PadState::connected);
  if (!anyPad && devices().keyPressed(key::backspace)) goToStageList(game());
}

void StageController::serve(CreatureRequest request) {
  const CreatureColour colour = request.colour;
  int& counter = counters_[indexOf(colour)];
  // The creature just lost is taken off here. 3 becomes 2 and a new one is made; 1 becomes 0 and
  // none is, so control passes to another colour unless the request was for a waiting creature.
  counter = std::max(counter - 1, 0);
  if (counter == 0) {
    if (!request.waiting) giveControlToFirstOf(game(), coloursAfter(colour, CycleWay::forward));
    return;
  }
  const Point start = starts_[indexOf(colour)];
  if (request.waiting) {
    auto& creature = game().create<WaitingCreature>(kindsOf(colour).waiting, start);
    creature.justborn = Creature::kFullImmunity;
    // Clearing extranote here lets only one new creature use it.
    creature.switcher = std::exchange(extranote, false);
  } else {
    game().create<Creature>(kindsOf(colour).active, start).justborn = Creature::kFullImmunity;
  }
}

void StageController::fillVacancy() {
  constexpr int kLongestVacancy = 36;
  if (game().exists(Kind::oPlayerParent) || game().exists(Kind::oWinObject)) {
    noplayertimer_ = 0;
    return;
  }
  if (++noplayertimer_ > kLongestVacancy) extranote = true;
  // extranote stays set until a creature takes it, so the search is repeated in each step of the
  // vacancy.
  if (extranote && giveControlToFirstOf(game(), kFirstPickOrder)) extranote = false;
}

/// Makes good a request that was lost in the slot.
void StageController::replaceMissing(CreatureColour colour) {
  constexpr int kLongestAbsence = 12;
  if (counter(colour) == 0) return;
  int& steps = stepsMissing_[indexOf(colour)];
  if (game().exists(kindsOf(colour).active) || game().exists(kindsOf(colour).waiting)) {
    steps = 0;
  } else if (++steps >= kLongestAbsence && !chargeit) {
    // A request that was overwritten never reached serve and so never lowered the counter; this
    // one will. While the slot is taken, the count of steps stays at 12 or more, and the request
    // goes in as soon as the slot is free.
    chargeit = CreatureRequest{colour};
    // Should this request be lost too, the other colours ask again at once.
    if (colour == CreatureColour::red || colour == CreatureColour::pink) steps = 0;
  }
}

void StageController::draw(Canvas& canvas) {
  if (game().exists(Kind::oCinemaObject)) return;
  drawStageHud(canvas, global(), game().playView().region.corner(),
               {beginCounts_, counters_, thislevel_});
}

void StageController::drawOverlay(Canvas& canvas) { drawStageOverlay(game(), canvas); }

void requestCreature(Game& game, CreatureRequest request) {
  for (auto* controller : game.all<StageController>(Kind::oKablumerGameController)) {
    controller->chargeit = request;
  }
}

}  // namespace kablumers
