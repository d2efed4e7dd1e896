/*
 * Lays out the title's buttons from the save and turns a held pointer into an action. Buttons find
 * the title object at each input event and ask whether it takes taps; the ones that start a stage
 * set the globals and then call its launch().
 */
#include "frontend/touch/title.h"

#include <vector>

#include "foundation/save/keys.h"

namespace kablumers {
namespace {

struct Placement {
  Kind object;
  Point at;
};

// Picks one of three layouts: a newcomer's while stage 2 is locked, one without the graphics
// button while no coin is unlocked, and the full one.
std::vector<Placement> layoutFor(const IniFile& file) {
  using enum Kind;
  constexpr Placement kGuide{oKablumersAre, {208, 840}};
  if (file.number(save::unlock(GameMode::normal, 2)) == 0) {
    return {{oNewGameButton, {360, 368}}, {oOptionsButton, {360, 544}}, kGuide};
  }
  if (file.number(save::unlockedcoincount) == 0) {
    return {{oContinueButton, {360, 368}},
            {oStageSelectButton, {360, 528}},
            {oOptionsButton, {360, 688}},
            kGuide};
  }
  std::vector<Placement> layout{{oContinueButton, {360, 312}},
                                {oStageSelectButton, {360, 472}},
                                {oOptionsButton, {360, 632}},
                                {oGraphicsButton, {360, 792}}};
  // The places are fixed, so if only the extend mode is open its button still stands at 1112, with
  // a gap above.
  if (save::gemgame.isSet(file)) layout.push_back({oKablumersGemsButton, {360, 952}});
  if (save::secret7983.isSet(file)) layout.push_back({oKablumersExtendButton, {360, 1112}});
  return layout;
}

}  // namespace

void TouchTitle::create() {
  LaunchingScreen::create();
  global().gamemode = GameMode::normal;
  global().coinflagforgems = false;
  global().gamebeatfirsttime = 0;

  const IniFile file = game().openSave();
  global().level = file.whole(save::autosave, 1);
  for (const auto& [object, at] : layoutFor(file)) game().create(object, at);
}

void TouchTitle::step() {
  // From 4, it takes five steps to fall below 0, when takesTaps() can first be true.
  if (holdup_ >= 0) --holdup_;
  LaunchingScreen::step();
}

void TitleButton::inputEvents() {
  auto* title = game().first<TouchTitle>(Kind::oNewTitleScreenObject);
  // A held pointer would act on every step; for a launch, the menulock it sets ends that after the
  // first.
  if (title && title->takesTaps() && pointerHeld()) act(*title);
}

void NewGameButton::act(TouchTitle& title) {
  global().level = 1;
  global().gamemode = GameMode::normal;
  title.launch();
}

// Reads the save again for the mode, since the title's create() set it to normal.
void ContinueButton::act(TouchTitle& title) {
  const IniFile file = game().openSave();
  global().level = file.whole(save::autosave, 1);
  global().gamemode = Word<GameMode>(file.text(save::autosavemode, wordFor(GameMode::normal)));
  title.launch();
}

}  // namespace kablumers
