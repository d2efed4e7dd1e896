/*
 * Runs the title menu as a small state machine: superstate names the page, state the cursor's row
 * on it. begin() reads the save file and picks the layout; steerMainMenu() and steerSettings()
 * hand a confirmed press to the chosen row's own function, while steerNotices() handles the other
 * pages. Once holdoff is set, steering stops and the rows slide down, and the title picture
 * watches the same flag in order to leave.
 */
#include "frontend/keyboard/keyboard_title.h"

#include "foundation/music.h"
#include "foundation/overlays/fades.h"
#include "foundation/save/settings.h"
#include "frontend/keyboard/title_rows.h"

namespace kablumers {
namespace {

using namespace titleRow;

const std::array kShortRows{continueGame, newGame, stageSelect, settings, blank, quit};
const std::array kFullRows{continueGame, newGame,  stageSelect, graphics,
                           statistics,   settings, blank,       quit};
const std::array kSettingsRows{screen,        sounds,       music,     grid,  field,      language,
                               keyboardSetup, gamepadSetup, eraseData, blank, backToTitle};
constexpr MenuPage kSettings{kSettingsRows, 88};

constexpr Phrase kEraseQuestion{"REALLY DELETE SAVE FILE?###YES#NO",
                                "ほんとうにゲームデータをしょうきょする？###はい#いいえ"};
constexpr Phrase kErased{"##DELETED##PRESS X TO CONTINUE",
                         "##セーブデータはしょうきょされた。##ジャンプのボタンをおしてもどる"};

}  // namespace

// The pages keep spans, not copies, so the row arrays have to outlive them. At twelve pixels a
// row, the short page runs from 124 to 184 and the full one from 112 to 196.
const MenuPage KeyboardTitle::kShortLayout{kShortRows, 124};
const MenuPage KeyboardTitle::kFullLayout{kFullRows, 112};

void resetForTitle(Game& game) {
  game.global.gamemode = GameMode::normal;
  game.global.level = -1;
  game.global.points = 0;
  scr_musicassign(game);
  scr_musicplay(game);
  setting::controls.load(game);
}

void KeyboardTitle::create() {
  game().goTo(Room::rNewTitleScreen);
  begin();
}

void KeyboardTitle::begin() {
  randomtimernow_ = game().random.whole(360, 599);
  input_ = maskedInput(game());
  global().graveselect = 1;
  global().coinflagforgems = false;
  global().gamebeatfirsttime = 0;
  resetForTitle(game());
  stopTracks(game(), tracksUpTo(Track::mBGM10));

  const IniFile file = game().openSave();
  testforgems = save::gemgame.isSet(file);
  testforextend_ = save::secret7983.isSet(file);
  if (file.number(save::unlockedcoincount) != 0) layout_ = &kFullLayout;
  statistics_ = StatisticsPage::read(file);
}

void KeyboardTitle::step() {
  constexpr int kSlideSpeed = 8;
  scrMasterControlScript(game(), input_);
  // The page is remembered before steering, so a press that takes the main menu to the settings is
  // not handed to steerSettings() in the same step.
  const Page before = superstate;
  if (!holdoff && !suspension && !glory) {
    if (before == Page::main) steerMainMenu();
    if (before == Page::settings) steerSettings();
  }
  // The press that opens a page must not act on that page too.
  if (superstate != before && superstate != Page::main) return;

  if (holdoff) {
    holdoffcounter_ += kSlideSpeed;
  } else {
    readShortcuts();
  }
  if (superstate == Page::main) awaitGemRunner();
  steerNotices();
}

// Takes the press as it uses it, so a second call in the same step finds none. steerMainMenu()
// relies on this: in the short layout its first call for down moves the cursor and the later one
// does nothing.
void KeyboardTitle::moveCursor(const MenuPage& page, ButtonFlags& button, int direction) {
  if (std::exchange(button.press, false)) state = page.rowBeside(state, direction);
}

void KeyboardTitle::steerMainMenu() {
  moveCursor(*layout_, input_.up, -1);
  // Only in the short layout does a down press come before the switch that would cancel it.
  if (layout_ == &kShortLayout) moveCursor(*layout_, input_.down, 1);
  if (input_.a.press || input_.s.press) switchPressed();
  moveCursor(*layout_, input_.down, 1);
  if (input_.confirmed()) layout_->rows[state].choose(*this);
}

// In the full layout the gem title comes before the extend title when both are open. With neither
// open the press has no effect.
void KeyboardTitle::switchPressed() {
  if (layout_ == &kFullLayout && testforgems) {
    slideAway();
  } else if (testforextend_) {
    slideAway();
    fadeToExtendTitle();
  }
}

void KeyboardTitle::slideAway() {
  holdoff = true;
  // The rest of steerMainMenu() still runs in this step, so these presses are dropped lest they
  // move the cursor or choose a row of a menu that is leaving.
  input_.down.press = input_.x.press = input_.enter.press = false;
}

void KeyboardTitle::fadeToExtendTitle() {
  game().create<WhiteOut>(Kind::oWhiteOut, position()).docode = WhiteOut::Destination::extendTitle;
}

void KeyboardTitle::steerSettings() {
  moveCursor(kSettings, input_.up, -1);
  moveCursor(kSettings, input_.down, 1);
  if (input_.z.press) {
    leaveSettings();
  } else if (input_.confirmed()) {
    kSettings.rows[state].choose(*this);
  }
}

// The settings row is looked up because its index depends on the layout: 3 in the short one, 5 in
// the full one.
void KeyboardTitle::leaveSettings() { open(Page::main, layout_->find(settings)); }

void KeyboardTitle::steerNotices() {
  // Returning here keeps the confirmation that deletes the file from also being taken by the
  // erased page, which would leave the room at once.
  if (superstate == Page::eraseQuestion) return steerEraseQuestion();
  if (!input_.confirmed() && !input_.z.press) return;
  if (superstate == Page::erased) game().goTo(Room::rSetupRoom);
  if (superstate == Page::statistics) superstate = Page::main;
}

void KeyboardTitle::steerEraseQuestion() {
  if (input_.up.press || input_.down.press) state = state == kEraseYes ? kEraseNo : kEraseYes;
  if (input_.confirmed() && state == kEraseYes) {
    IniFile file = game().openSave();
    save::eraseProgress(file);
    superstate = Page::erased;
  } else if (input_.confirmed() || input_.z.press) {
    open(Page::settings, kSettings.find(keyboardSetup));
  }
}

void KeyboardTitle::awaitGemRunner() {
  // The counter falls whether or not the gem mode is open. Drawn as 360, it first passes below
  // zero on the 361st call. It is not drawn again here, so after that the check for an existing
  // runner is what spaces them out.
  if (--randomtimernow_ < 0 && testforgems && !game().exists(Kind::oBlueGemHolder)) {
    game().create(Kind::oBlueGemHolder, {328, 220});
  }
}

void KeyboardTitle::draw(Canvas& canvas) {
  if (!suspension && !glory) drawPage(canvas);
  drawSmallPrint(canvas);
}

void KeyboardTitle::drawPage(Canvas& canvas) const {
  const bool knownLanguage = global().japanese() || global().language == Language::english;
  canvas.pen = centredPen(global(), VAlign::top);
  canvas.pen.colour = textColour(global());
  switch (superstate) {
    case Page::main:
      layout_->drawRows(canvas, global(), global().language, holdoffcounter_);
      return layout_->drawCursor(canvas, state, holdoffcounter_);
    case Page::settings:
      if (knownLanguage) kSettings.drawRows(canvas, global(), global().language);
      return kSettings.drawCursor(canvas, state);
    case Page::eraseQuestion: return drawEraseQuestion(canvas);
    case Page::erased:
      return canvas.text(raisedForLanguage(global(), kPlayAreaCentre), kErased.in(global()));
    case Page::statistics:
      if (knownLanguage) statistics_.draw(canvas, global());
      return;
  }
}

void KeyboardTitle::drawEraseQuestion(Canvas& canvas) const {
  canvas.text(raisedForLanguage(global(), kPlayAreaCentre), kEraseQuestion.in(global()));
  canvas.pen.font = fDisplay;
  // The marker has as many # signs before it as the answer has in kEraseQuestion, three for YES
  // and four for NO, so that the two line up.
  canvas.text(kPlayAreaCentre, state == kEraseYes ? "### >       <" : "#### >       <");
}

void KeyboardTitle::drawSmallPrint(Canvas& canvas) const {
  const Graphics mode = global().gamegraphics;
  const bool bright = mode == Graphics::cgab || std::ranges::count(smallPrint_.whiteIn, mode) > 0;
  canvas.pen = {.font = fTiny, .colour = bright ? textColour(global()) : SmallPrint::kGrey};
  if (!holdoff) canvas.text({176, global().japanese() ? 68 : 66}, SmallPrint::kCredit);
  if (superstate == Page::settings) canvas.text({300, 224}, smallPrint_.version);
}

}  // namespace kablumers
