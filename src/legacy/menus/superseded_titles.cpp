/*
 * Varies the keyboard title menu in what a switch press does, in its F8 shortcut and in its rows.
 * switchPressed() settles the common cases and leaves the rest to switchWithoutGems(), which the
 * two later titles override.
 */
#include "legacy/menus/superseded_titles.h"

#include "frontend/keyboard/title_rows.h"

namespace kablumers {
namespace {

using namespace titleRow;

constexpr int kShortcutKey = key::f(8);

constexpr MenuRow kCredits{{"CREDITS", "スタッフ"},
                           [](TitleMenu& menu) { menu.game().goTo(Room::rGameEndingRoom); }};
const std::array kCreditsRows{continueGame, newGame,  stageSelect, graphics, statistics,
                              kCredits,     settings, blank,       quit};
constexpr MenuPage kCreditsLayout{kCreditsRows, 112};

}  // namespace

void SupersededTitle::switchPressed() {
  if (layout_ != &kFullLayout) return;
  if (testforgems) return slideAway();
  switchWithoutGems();
}

void TitleBeforeExtend::readShortcuts() {
  if (devices().keyHeld(kShortcutKey)) startStage(game(), GameMode::normal, 0);
}

void TitleBeforeMarker::create() {
  begin();
  // Set after begin(), so that this reading has the last word on testforextend_.
  testforextend_ = game().openSave().number(save::secret7983.key) == 1;
}

void TitleBeforeMarker::switchWithoutGems() {
  if (!testforextend_) return;
  slideAway();
  fadeToExtendTitle();
}

TitleWithCredits::TitleWithCredits()
    : SupersededTitle(
          {.whiteIn = {Graphics::cga, Graphics::shadow, Graphics::neon, Graphics::bit1}}) {}

void TitleWithCredits::create() {
  begin();
  // Replaces the full layout and no other. As switchPressed() compares with kFullLayout, the menu
  // with the credits row ignores a switch press.
  if (layout_ == &kFullLayout && save::secret1.isSet(game().openSave())) layout_ = &kCreditsLayout;
}

void TitleWithCredits::switchWithoutGems() {
  // The fade follows in either case; testforextend_ decides just whether holdoff is set.
  holdoff = testforextend_;
  fadeToExtendTitle();
}

void TitleWithCredits::readShortcuts() {
  if (!devices().keyHeld(kShortcutKey)) return;
  global().gamegraphics = Graphics::bit16;
  startStage(game(), GameMode::extend, 1);
}

}  // namespace kablumers
