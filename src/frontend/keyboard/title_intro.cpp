/*
 * Plays the title's opening and then hands over to the menu. TitlePrelude waits, falls out of
 * sight and, once done or skipped, creates the menu object; meanwhile it sets the state of
 * TitleLogo, which rises and rests at the top. From then on the logo watches the menu, choosing
 * its picture anew on the settings page and leaving when the menu slides away. The seenintro flag
 * cuts the opening short on later visits.
 */
#include "frontend/keyboard/title_intro.h"

#include "foundation/depths.h"
#include "foundation/looks.h"
#include "foundation/save/settings.h"
#include "frontend/keyboard/title_menu.h"

namespace kablumers {
namespace {

using enum Graphics;

constexpr Looks kCharacters{"sKablumersCharactersTitle",
                            {{cga, "sKablumersCharactersTitleCGA"},
                             {cgab, "sKablumersCharsCGAB"},
                             {bit16, "sKablumersCharacters16"},
                             {grass, "sKablumersCharacters16"},
                             {bit8, "sKablumersCharacters8"},
                             {nsx, "sKablumersCharactersNSX"},
                             {shadow, "sKablumersCharactersShadow"},
                             {neon, "sKablumersCharactersTitleNeon"},
                             {winter, "sWinterKablumersCharacters"},
                             {dungeon, "sKablumersCharactersDungeon"},
                             {bit1, "sKablumersCharacters1Bit"}}};

constexpr Looks kEnglishLogo{"sKablumersTitle",
                             {{cga, "sKablumersTitleCGA"},
                              {cgab, "sTitleCGAB"},
                              {bit16, "sKablumersTitle16"},
                              {grass, "sKablumersTitle16"},
                              {bit8, "s8bittitle"},
                              {nsx, "sNSXTitle"},
                              {neon, "sKablumersTitleNeonNeo"},
                              {shadow, "sShadowTitle"},
                              {winter, "sKablumersTitleWinter"},
                              {dungeon, "sKablumersTitleDungeon"},
                              {bit1, "sTitle1Bit"}}};

/// The English logo's name with a J behind it, but for two.
std::string japaneseLogo(Graphics mode) {
  // These two are tested first because adding J to their English names would not give the names
  // used here.
  if (mode == bit8) return "s8bitttitleJ";
  if (mode == bit1) return "s1BitTitleJ";
  return std::string(kEnglishLogo[mode]) + "J";
}

}  // namespace

void TitleLogo::create() {
  setDepth(depth::titlePicture);
  choosePicture();
  if (global().seenintro) moveTo({x(), 0});
}

void TitleLogo::choosePicture() {
  const Graphics mode = global().gamegraphics;
  setPicture(global().japanese() ? japaneseLogo(mode) : std::string(kEnglishLogo[mode]));
}

void TitleLogo::step() {
  constexpr int kRisingSpeed = 5;
  // From y 40, eight steps of 5 reach the top. The tests run in turn, so the step that arrives
  // also snaps to exactly 0 and rests.
  if (state == State::rising) {
    if (y() > 0) moveBy(kUp * kRisingSpeed);
    if (y() <= 0) state = State::snapping;
  }
  if (state == State::snapping) {
    moveTo({x(), 0});
    state = State::resting;
  }
  followMenu();
}

void TitleLogo::followMenu() {
  constexpr int kLeavingSpeed = 6;
  constexpr int kOutOfSight = -72;
  const TitleMenu* menu = game().first<TitleMenu>(Kind::titleMenu);
  if (!menu) return;
  if (menu->holdoff) {
    // Resting keeps the snap to 0 from undoing the slide. From 0 the logo needs thirteen steps to
    // pass -72, ending at -78, and only then is the gem title opened.
    state = State::resting;
    moveBy(kUp * kLeavingSpeed);
    if (y() < kOutOfSight && menu->testforgems) game().goTo(Room::rGemTitleScreen);
  }
  // Chosen again on each step there, so that a change of language or graphics mode shows at once.
  if (menu->superstate == TitleMenu::Page::settings) choosePicture();
}

void TitlePrelude::create() {
  // Loaded before the picture is set, since the picture depends on the mode.
  setting::gamegraphics.load(game());
  global().accessgems = false;
  setPicture(kCharacters[global().gamegraphics]);
  input_ = maskedInput(game());
  if (global().seenintro) end();
}

void TitlePrelude::step() {
  constexpr int kOutOfSight = 248;
  scrMasterControlScript(game(), input_);
  if (--timer_ < 0) fall();
  const bool skipped = input_.confirmed() || input_.space.press || input_.z.press;
  if (y() > kOutOfSight || skipped || global().seenintro) end();
}

void TitlePrelude::fall() {
  constexpr double kTopSpeed = 12;
  constexpr double kGravity = 0.5;
  tellLogo(TitleLogo::State::rising);
  // The speed is capped before the move and raised after it, so it may stand at 12.5 between steps
  // but still counts as 12.
  baser_ = std::min(baser_, kTopSpeed);
  moveBy(kDown * std::max(0, repeatCount(baser_)));
  baser_ += kGravity;
}

void TitlePrelude::end() {
  global().seenintro = true;
  // position() and tellLogo() are used after this, so the object must stay valid until end()
  // returns. Snapping is told last, to replace the rising state that fall() may have set in the
  // same step.
  destroy();
  game().create(Kind::oTitleScreenObject, position());
  tellLogo(TitleLogo::State::snapping);
}

void TitlePrelude::tellLogo(TitleLogo::State state) {
  for (TitleLogo* logo : game().all<TitleLogo>(Kind::oTitleScreenTitle)) logo->state = state;
}

void GemRunner::create() {
  setPicture("sBlueGemHolder");
  animationSpeed = 0.2;
}

void GemRunner::step() {
  constexpr int kSpeed = 4;
  // From x 328, where the menu creates it, the runner takes 82 steps to reach x 0.
  moveBy(kLeft * kSpeed);
}

}  // namespace kablumers
