/*
 * Loads an older settings file into the globals, shows it as one block of text and moves a cursor
 * beside it. The text is put together once, in create(), so later changes to the globals do not
 * show. The cursor's place is a number that act() and draw() both interpret, and the menu ends by
 * setting a flag on the pause that opened it.
 */
#include "legacy/pause_and_win/game_menu.h"

#include <fmt/core.h>

#include "foundation/depths.h"
#include "foundation/save/settings.h"
#include "foundation/text.h"
#include "legacy/pause_and_win/old_pauses.h"

namespace kablumers {
namespace {

/// The cursor's places: three below INPUT METHOD, then the rows that act.
constexpr int kQuitPlace = 3;
// Places 0 to 2 do nothing in act(); this and kQuitPlace are the ones it answers to.
constexpr int kReturnPlace = 4;

constexpr std::array<std::pair<Button, int>, 5> kDefaultButtons{
    {{Button::x, 1}, {Button::c, 2}, {Button::z, 3}, {Button::v, 4}, {Button::enter, 8}}};

void loadOldSettings(Game& game) {
  IniStore store = game.oldSettings();
  const IniFile file(store);
  Globals& global = game.global;
  const auto on = wordFor(Switch::on);
  global.fullscreen = Word<Switch>(file.text({save::kSystem, "fullscreen"}, on));
  global.music = Word<Switch>(file.text(setting::music.key, on));
  global.controls =
      Word<InputMethod>(file.text(setting::controls.key, wordFor(setting::controls.fallback)));
  // Just the number 1 counts as on. With no entry in the file, the POV is on and the POS off.
  global.pov = file.number(save::pov, 1) == 1;
  global.pos = file.number(save::pos, 0) == 1;
  for (const auto& [button, number] : kDefaultButtons) {
    global.bindings[button].key = file.whole(save::joystickKey(button), number);
  }
}

std::string describe(const Word<InputMethod>& method) {
  if (method == InputMethod::other) return method.spelling();
  return method == InputMethod::keyboard ? "Keyboard Only" : "Joystick/Keyboard";
}

std::string menuText(const Globals& global) {
  const auto number = [&](Button button) { return global.bindings[button].key; };
  const auto onOrOff = [](bool on) { return wordFor(on ? Switch::on : Switch::off); };
  return fmt::format(
      "GAME MENU###"
      "    INPUT METHOD: {}##"
      "    CONFIGURE GAMEPAD BUTTONS#"
      "      X: {}#      Z: {}#      C: {}#      V: {}#      PAUSE: {}#"
      "    JOYSTICK PAD: {}#"
      "    JOYSTICK POV: {}##"
      "    MUSIC: {}#"
      "    FULLSCREEN: {}##"
      "    QUIT GAME#"
      "    RETURN TO GAME",
      describe(global.controls), number(Button::x), number(Button::z), number(Button::c),
      number(Button::v), number(Button::enter), onOrOff(global.pos), onOrOff(global.pov),
      global.music.spelling(), global.fullscreen.spelling());
}

}  // namespace

void GameMenu::create() {
  constexpr Point kPlaceInView{48, 80};
  setDepth(depth::notice);
  corner_ = game().frameView().region.corner() + kPlaceInView;
  // Comes before the display and the text are set, as both are taken from the globals it fills.
  loadOldSettings(game());
  game().display.fullScreen = global().fullscreen == Switch::on;
  text_ = menuText(global());
  input_ = maskedInput(game());  // This turns `pov` and `pos` on again, whatever the text says.
}

void GameMenu::step() {
  scrMasterControlScript(game(), input_);
  // Lets the first step pass without acting on input, so a key press from the moment of opening
  // neither moves the cursor nor chooses.
  if (std::exchange(delayed_, false)) return;
  index_ += input_.down.press - input_.up.press;
  // Down from 4 gives 5 and so 0; up from 0 gives -1 and so 4. The starting value of 15 is above
  // the range whichever key is pressed, so the cursor first appears in range at 0.
  if (index_ > kReturnPlace) index_ = 0;
  if (index_ < 0) index_ = kReturnPlace;
  if (input_.x.press) act();
}

void GameMenu::act() {
  if (index_ == kQuitPlace) return game().endGame();
  if (index_ != kReturnPlace) return;
  // The menu does not wake the game itself: the pause sees the flag in its own step and resumes.
  // Without such a pause the menu simply goes away.
  if (auto* pause = game().first<EndlessPause>(Kind::oPauseController2)) pause->pauserelease = true;
  destroy();
}

void GameMenu::draw(Canvas& canvas) {
  constexpr int kOutline = 2;
  constexpr int kFirstRowLine = 3;
  constexpr int kCursorPitch = 16;
  constexpr int kQuitLine = 17;
  const int line = game().artwork().font(fDisplay).lineHeight;
  const int cursorAt = index_ < kQuitPlace ? kFirstRowLine * line + kCursorPitch * index_
                                           : (kQuitLine + index_ - kQuitPlace) * line;
  canvas.pen = {.font = fDisplay};
  outlinetext(canvas, kWhite, kOutline, corner_, text_);
  outlinetext(canvas, kWhite, kOutline, corner_ + kDown * cursorAt, " >");
}

}  // namespace kablumers
