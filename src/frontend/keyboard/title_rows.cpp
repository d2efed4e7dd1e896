/*
 * Builds the title menus' rows as constant data: a label in two languages, mostly with a function
 * that acts on the menu and sometimes with one that spells the current value after the label. An
 * action changes a setting, turns the menu to another page, opens a screen over it or leaves the
 * room. Menus share the rows because an action gets the menu as its argument and keeps nothing
 * itself.
 */
#include "frontend/keyboard/title_rows.h"

#include "foundation/overlays/messages.h"
#include "foundation/save/settings.h"
#include "frontend/keyboard/title_menu.h"

namespace kablumers {
namespace {

using Page = TitleMenu::Page;

// Both reads name a fallback, so a save without an autosave starts stage 1 in normal mode.
void continueSavedGame(TitleMenu& menu) {
  const IniFile file = menu.game().openSave();
  startStage(menu.game(), Word<GameMode>(file.text(save::autosavemode, wordFor(GameMode::normal))),
             file.whole(save::autosave, 1));
}

// Sets both latches before the screen exists, so the menu is already suspended when its binding
// screen appears.
void openBindingScreen(TitleMenu& menu, Kind screen) {
  menu.suspension = menu.glory = true;
  menu.game().create(screen, menu.position());
}

// Looks at the first slot only: a gamepad connected in a later slot counts as none.
void setUpFirstGamepad(TitleMenu& menu) {
  const Game& game = menu.game();
  setUpGamepad(menu, game.devices.pads()[0].connected, game.global.language);
}

void toggle(Game& game, const Setting<Switch>& which) {
  which.change(game, toggled(which.value(game)));
}

void cycleField(TitleMenu& menu) {
  setting::field.change(menu.game(), nextAfter(menu.game().global.field));
}

// Anything that japanese() does not report turns to Japanese, an unknown language included.
void swapLanguage(TitleMenu& menu) {
  Game& game = menu.game();
  setting::language.change(game, game.global.japanese() ? Language::english : Language::japanese);
}

// The blanks keep a centred row still while its value changes. An unknown value has no text.

template <Word<Switch> Globals::*Which>
Phrase onOrOff(const Globals& global) {
  // The enumerator's index picks the text, so the entries must keep the order of Switch: on, off,
  // then the unknown value. Taking the member as a template argument gives each row a plain
  // function of the globals.
  constexpr Phrase kTexts[]{{"ON ", "オン"}, {"OFF", "オフ"}, {}};
  return kTexts[indexOf((global.*Which).value())];
}

Phrase fieldStyle(const Globals& global) {
  // Ordered as FieldStyle is: squares, dots, off, unknown. Each English text is padded to the
  // seven letters of SQUARES.
  constexpr Phrase kTexts[]{
      {"SQUARES", "しかく"}, {"DOTS   ", "ドット"}, {"OFF    ", "オフ　"}, {}};
  return kTexts[indexOf(global.field.value())];
}

// The mode's spelling serves both languages.
Phrase screenMode(const Globals& global) {
  return {global.screenmode.spelling(), global.screenmode.spelling()};
}

}  // namespace

namespace titleRow {

// constinit makes the compiler reject a row that would need code at startup, so a menu built
// during static initialisation can refer to any row here. The extern declarations in the header
// give these constants external linkage, which const alone would deny them.
constinit const MenuRow blank{};

constinit const MenuRow continueGame{{"CONTINUE", "コンティニュー"}, continueSavedGame};
constinit const MenuRow newGame{{"NEW GAME", "ゲームスタート"}, [](TitleMenu& menu) {
                                  startStage(menu.game(), GameMode::normal, 1);
                                }};
constinit const MenuRow stageSelect{{"STAGE SELECT", "ステージをえらぶ"},
                                    [](TitleMenu& menu) { menu.game().goTo(Room::rLevelSelect); }};
constinit const MenuRow graphics{{"GRAPHICS", "グラフィック"},
                                 [](TitleMenu& menu) { menu.game().goTo(Room::sGraphicsSelect); }};
// Turns the page without open(), so the cursor's row stays as it was; SETTINGS goes through open()
// and starts at row 0.
constinit const MenuRow statistics{{"STATISTICS", "とうけい"},
                                   [](TitleMenu& menu) { menu.superstate = Page::statistics; }};
constinit const MenuRow settings{{"SETTINGS", "せってい"},
                                 [](TitleMenu& menu) { menu.open(Page::settings, 0); }};
constinit const MenuRow quit{{"QUIT", "しゅうりょう"},
                             [](TitleMenu& menu) { menu.game().endGame(); }};

constinit const MenuRow screen{{"SCREEN: ", "がめんせってい: "},
                               [](TitleMenu& menu) { cycleScreenMode(menu.game()); },
                               screenMode};
constinit const MenuRow sounds{{"SOUNDS: ", "サウンド: "},
                               [](TitleMenu& menu) { toggle(menu.game(), setting::sounds); },
                               onOrOff<&Globals::sounds>};
constinit const MenuRow music{{"MUSIC: ", "BGM: "},
                              [](TitleMenu& menu) { toggle(menu.game(), setting::music); },
                              onOrOff<&Globals::music>};
constinit const MenuRow grid{{"GRID: ", "グリッド: "},
                             [](TitleMenu& menu) { toggle(menu.game(), setting::grid); },
                             onOrOff<&Globals::grid>};
constinit const MenuRow field{{"FIELD: ", "フィールド: "}, cycleField, fieldStyle};
// The value is part of the label, as each language's text names that language, so no value
// function is needed.
constinit const MenuRow language{{"LANGUAGE: ENGLISH", "げんご: にほんご(JPN)"}, swapLanguage};
constinit const MenuRow keyboardSetup{
    {"KEYBOARD SETUP", "キーボードせってい"},
    [](TitleMenu& menu) { openBindingScreen(menu, Kind::oKeyboardSetup); }};
constinit const MenuRow gamepadSetup{{"GAMEPAD SETUP", "コントローラーせってい"},
                                     setUpFirstGamepad};
// The cursor starts on row 2, the NO, so confirming twice in a row does not choose to erase.
constinit const MenuRow eraseData{
    {"ERASE SAVE DATA", "セーブデータをしょうきょする"},
    [](TitleMenu& menu) { menu.open(Page::eraseQuestion, kEraseNo); }};
constinit const MenuRow backToTitle{{"BACK TO TITLE", "タイトルにもどる"},
                                    [](TitleMenu& menu) { menu.leaveSettings(); }};

}  // namespace titleRow

// Nothing but the room goes to goTo, so the mode and level must be in the globals for the change
// room to find.
void startStage(Game& game, Word<GameMode> mode, int level) {
  game.global.gamemode = std::move(mode);
  game.global.level = level;
  game.goTo(Room::rChangeRoom);
}

void cycleScreenMode(Game& game) {
  using enum ScreenMode;
  const ScreenMode current = game.global.screenmode;
  // An unknown mode has no successor; leaving here keeps both the window and the setting
  // untouched.
  if (current == other) return;
  const auto next = current == full ? small : static_cast<ScreenMode>(indexOf(current) + 1);
  game.display.fullScreen = next == full;
  if (next != full) {
    // The index doubles as the scale: a mode with index 1 gets zoom 2, a window twice the play
    // area each way. Reordering ScreenMode would change both the cycle and the sizes.
    const int zoom = static_cast<int>(indexOf(next)) + 1;
    game.display.windowSize = Size{kPlayArea.width * zoom, kPlayArea.height * zoom};
  }
  setting::screenmode.change(game, next);
}

// Without a gamepad the menu is not suspended; it only plays a sound and shows a notice. In a
// language other than these two, the notice keeps the message it was created with.
void setUpGamepad(TitleMenu& menu, bool present, Language language) {
  if (present) return openBindingScreen(menu, Kind::oJoystickSetup);
  menu.game().playEffect(Effect::sndBreak);
  auto& notice = menu.game().create<MenuMessage>(Kind::oMessenger, menu.position());
  notice.drawAt = {160, 224};
  if (language == Language::english) notice.message = "NO JOYSTICK DETECTED";
  if (language == Language::japanese) notice.message = "コントローラーはなさそう";
}

}  // namespace kablumers
