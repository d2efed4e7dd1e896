/*
 * Runs a title menu of two pages, each a fixed table of rows that pair a text with a function.
 * step() moves the cursor, state, within the page that superstate names and calls the chosen row's
 * function with the menu itself. draw() goes by the same two values, so both must change together
 * when a page is opened.
 */
#include "legacy/menus/early_title.h"

#include "frontend/keyboard/keyboard_title.h"
#include "frontend/keyboard/title_rows.h"

namespace kablumers {
namespace {

using namespace titleRow;

void continueNormalGame(TitleMenu& menu) {
  // Starts at the autosaved stage, or at stage 1 if the save names none.
  startStage(menu.game(), GameMode::normal, menu.game().openSave().whole(save::autosave, 1));
}

void startTestStage(TitleMenu& menu) { startStage(menu.game(), GameMode::normal, 0); }

void setUpJoystick(TitleMenu& menu) {
  setUpGamepad(menu, menu.game().devices.joystick().connected, Language::english);
}

void swapHatAndStick(TitleMenu& menu) {
  Globals& global = menu.game().global;
  // pos takes the old pov before pov is flipped, so the two always end up opposite: POV on and POS
  // off become POV off and POS on. Both are then saved.
  global.pos = global.pov;
  global.pov = !global.pov;
  IniFile file = menu.game().openSave();
  file.write(save::pov, global.pov);
  file.write(save::pos, global.pos);
}

Phrase hatOrStick(const Globals& global) { return {global.pov ? "POV" : "POS"}; }

constexpr MenuRow kContinue{{"CONTINUE"}, continueNormalGame};
constexpr MenuRow kDebug{{"DEBUG"}, startTestStage};
const MenuRow kLevelSelect{{"LEVEL SELECT"}, stageSelect.choose};
const MenuRow kJoystickSetup{gamepadSetup.text, setUpJoystick};
constexpr MenuRow kPadOption{{"PAD OPTION: "}, swapHatAndStick, hatOrStick};

const std::array kMainRows{kContinue, newGame, settings, kDebug, kLevelSelect, quit};
const std::array kSettingsRows{screen,         sounds,     music, keyboardSetup,
                               kJoystickSetup, kPadOption, blank, backToTitle};
constexpr MenuPage kMain{kMainRows, 136};
constexpr MenuPage kSettings{kSettingsRows, 124};

}  // namespace

void EarlyTitle::create() {
  input_ = maskedInput(game());
  resetForTitle(game());
}

const MenuPage& EarlyTitle::page() const { return superstate == Page::main ? kMain : kSettings; }

void EarlyTitle::inputEvents() {
  if (devices().keyPressed('K')) game().goTo(Room::rSetupRoom);
}

void EarlyTitle::step() {
  scrMasterControlScript(game(), input_);
  // While suspended, the menu goes on refreshing its input but neither moves nor chooses, and
  // draw() leaves out the rows and the cursor.
  if (suspension) return;
  if (input_.up.press) state = page().rowBeside(state, -1);
  if (input_.down.press) state = page().rowBeside(state, 1);
  if (input_.confirmed()) page().rows[state].choose(*this);
}

// Puts the cursor on DEBUG, row 3 counting from 0, and not on the settings row that led away.
// Looking the row up keeps this right if the table is reordered.
void EarlyTitle::leaveSettings() { open(Page::main, kMain.find(kDebug)); }

void EarlyTitle::draw(Canvas& canvas) {
  if (!suspension) {
    canvas.pen.colour = kWhite;
    page().drawRows(canvas, global(), Language::english);
    page().drawCursor(canvas, state);
  }
  canvas.pen = {.font = fTiny,
                .horizontal = HAlign::centre,
                .colour = global().gamegraphics == Graphics::cga ? kWhite : SmallPrint::kGrey};
  canvas.text({160, 224}, "THANK YOU FOR PLAYING");
  canvas.pen.horizontal = HAlign::left;
  canvas.text({176, 64}, SmallPrint::kCredit);
}

}  // namespace kablumers
