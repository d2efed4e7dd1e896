/*
 * Credits the coins owed after an update as soon as it is created, then leads the player through
 * up to two pages. The thanks page comes first, and if the gem mode is open a short gap and its
 * page follow. A confirmation on the last page goes to the title screen.
 */
#include "flow/notices/update_notice.h"

#include "flow/notices/gem_mode_page.h"
#include "flow/scene.h"
#include "foundation/save/progress.h"

namespace kablumers {
namespace {

constexpr Point kThanksAt{160, 80};
constexpr Point kCoinAt{144, 180};

// With 3 coins and 48 clears the English text says "YOU RECEIVED 3 NEW COINS" and "FOR ACHIEVING
// 48 EXPERT CLEARS"; a single coin is put in words.
std::string thanks(const Globals& global) {
  const std::string clears = std::to_string(global.newcoinparlevelcount);
  const std::string coins = std::to_string(global.newestcoincountever);
  const bool single = global.newestcoincountever == 1;
  if (global.japanese()) {
    return "アップデートありがとう!##" + clears + "プロのもくてきをたっせいしたから#コインを" +
           (single ? "１" : coins) + "つもらいました";
  }
  return "THANKS FOR UPDATING!##YOU RECEIVED " + (single ? "A NEW COIN" : coins + " NEW COINS") +
         "#FOR ACHIEVING " + clears + " EXPERT CLEARS";
}

}  // namespace

void UpdateNotice::create() {
  input_ = maskedInput(game());
  addScreenKey(game());
  setPicture("sRedCoinBig");
  global().newcoinset = false;
  // A negative count is taken as 0, so earnCoins is not asked to take coins away.
  const int coins = std::max(global().newestcoincountever, 0);
  IniFile file = game().openSave();
  earnCoins(file, coins);
  game().playEffect(Effect::sndCoin);
  // With no coins there is nothing to give thanks for, so the notice opens on the gem mode page.
  if (coins == 0) state_ = State::gemMode;
}

void UpdateNotice::step() {
  scrMasterControlScript(game(), input_);
  if (input_.confirmed() && state_ != State::gap) {
    if (state_ == State::gemMode || !global().accessgems) return game().goTo(Room::rTitleScreen);
    state_ = State::gap;
  }
  // The confirming step already counts: 3 falls to 2, 1, 0 and then -1, which opens the page in
  // the fourth step. The gap is entered once, so the counter needs no reset.
  if (state_ == State::gap && --gapSteps_ < 0) {
    state_ = State::gemMode;
    game().playEffect(Effect::sndCoin);
  }
}

void UpdateNotice::draw(Canvas& canvas) {
  if (state_ == State::thanks) {
    canvas.pen = centredPen(global(), VAlign::top);
    canvas.text(kThanksAt, thanks(global()));
    canvas.sprite(*picture(), kCoinAt, {.frame = frame});
  } else if (state_ == State::gemMode && global().accessgems) {
    drawGemModePage(canvas, global(), "TO PLAY, PRESS THE SWITCH#KEYS ON THE MAIN MENU");
  }
}

}  // namespace kablumers
