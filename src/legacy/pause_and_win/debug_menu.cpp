/*
 * Runs a small title menu with a main and a settings page, built from the live menu's rows with
 * some of their actions exchanged. step() and draw() both ask pageOf() for the page that
 * superstate names, and the cursor returns to DEBUG whenever the main page is opened from here.
 */
#include "legacy/pause_and_win/debug_menu.h"

#include "foundation/save/settings.h"
#include "frontend/keyboard/title_rows.h"

namespace kablumers {
namespace {

constexpr int kTop = 140;
// The place of DEBUG in kMainRows, counted from 0. It must change along with the order of those
// rows.
constexpr int kDebugRow = 3;

/// The live row's text with another action, or with none.
MenuRow like(
    MenuRow row, void (*choose)(TitleMenu&) = [](TitleMenu&) {}) {
  row.choose = choose;
  return row;
}

// A row holds a plain function pointer, which cannot carry a stage number along, so each number
// gets a function of its own: 1 for NEW GAME, 0 for DEBUG.
template <int Level>
void startInThisMode(TitleMenu& menu) {
  startStage(menu.game(), menu.game().global.gamemode, Level);
}

/// Unlike the live row, it writes even a screen mode that it does not know.
void cycleAndSaveScreenMode(TitleMenu& menu) {
  // Cycles first, so that the new mode is the one stored.
  cycleScreenMode(menu.game());
  setting::screenmode.store(menu.game());
}

const std::array kMainRows{like(titleRow::continueGame),
                           like(titleRow::newGame, startInThisMode<1>), titleRow::settings,
                           MenuRow{{"DEBUG"}, startInThisMode<0>}, titleRow::quit};
const std::array kSettingsRows{like(titleRow::screen, cycleAndSaveScreenMode),
                               like(titleRow::sounds),
                               like(titleRow::music),
                               like(titleRow::gamepadSetup),
                               titleRow::blank,
                               MenuRow{{"BACK"}, titleRow::backToTitle.choose}};

MenuPage pageOf(TitleMenu::Page page) {
  if (page == TitleMenu::Page::settings) return {kSettingsRows, kTop};
  return {kMainRows, kTop};
}

}  // namespace

void DebugMenu::create() {
  input_ = maskedInput(game());
  global().points = 0;
  open(Page::main, kDebugRow);
}

void DebugMenu::step() {
  scrMasterControlScript(game(), input_);
  const MenuPage page = pageOf(superstate);
  if (input_.up.press) state = page.rowBeside(state, -1);
  if (input_.down.press) state = page.rowBeside(state, 1);
  if (input_.confirmed()) page.rows[state].choose(*this);
}

void DebugMenu::leaveSettings() { open(Page::main, kDebugRow); }

void DebugMenu::draw(Canvas& canvas) {
  canvas.pen.colour = kWhite;
  pageOf(superstate).drawRows(canvas, global(), Language::english);
  pageOf(superstate).drawCursor(canvas, state);
}

}  // namespace kablumers
