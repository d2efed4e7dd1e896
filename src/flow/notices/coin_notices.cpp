/*
 * Shows a page for what a clear has earned and waits for a confirmation before going on. The
 * pending flags in Globals choose the first page, and turn() clears the answered ones and picks
 * the next. A short blank gap separates pages, and after the last one the object destroys itself.
 * Drawing reads only the current page, the gap counter and the counts taken at creation.
 */
#include "flow/notices/coin_notices.h"

#include "flow/notices/gem_mode_page.h"

namespace kablumers {
namespace {

constexpr int kGapSteps = 3;
constexpr double kSpinPerStep = 0.67;
constexpr Point kHeadlineAt{160, 80};
constexpr Point kCoinAt{144, 108};
constexpr Point kExplanationAt{160, 176};

constexpr Phrase kGotCoin{"GOT RED COIN:#", "あかいコインをもらった:#"};

struct CoinWords {
  Phrase reason;
  Phrase explanation;  ///< Shown with the first coin of a kind.
};

/// By page.
constexpr std::array<CoinWords, 3> kCoinWords{{
    {{" STAGES CLEARED", "ステージクリア"},
     {"YOU RECEIVE A COIN FOR#EVERY 16 STAGES CLEARED##USE COINS TO CHANGE GRAPHICS",
      "クリアする１６ステージごとに#あかいコインをもらう##"
      "グラフィックスをかわるために、コインをつかえる"}},
    {{" EXPERT CLEARS", "プロのもくてきをたっせいした"},
     {"YOU RECEIVE A COIN FOR#EVERY 16 EXPERT CLEARS##USE COINS TO CHANGE GRAPHICS",
      "たっせいする１６プロのもくてきごとに#あかいコインをもらう##"
      "グラフィックスをかわるために、コインをつかえる"}},
    {{"KABLUMERS GEMS CLEARED", "カブルーマーズジェムズをクリアした"}, {}},
}};

}  // namespace

bool anyNoticePending(const Globals& global) {
  return global.coinflagforclear || global.coinflagforpar || global.coinflagforgems ||
         global.accessgems;
}

void CoinNotices::create() {
  input_ = maskedInput(game());
  page_ = firstPage();
  counts_ = scr_levelsclearedcount(game().openSave());
}

// The order of the tests is the order of the pages. The gem coin is what remains, so its own flag
// is not asked here.
CoinNotices::Page CoinNotices::firstPage() const {
  if (global().coinflagforclear) return Page::clears;
  if (global().coinflagforpar) return Page::expertClears;
  return global().accessgems ? Page::gemMode : Page::gemCoin;
}

void CoinNotices::step() {
  scrMasterControlScript(game(), input_);
  frame += kSpinPerStep;
  if (gapSteps_ == 0) {
    // The sound is due from the start and again after each turn, so it plays once a page, in the
    // first step that finds no gap.
    if (std::exchange(soundDue_, false)) game().playEffect(Effect::sndCoin);
    if (!input_.confirmed()) return;
    page_ = turn(*page_);
    gapSteps_ = kGapSteps;
    soundDue_ = true;
  }
  // Reached in the confirming step as well, so a gap of 3 falls to 2 at once and leaves two blank
  // draws. Without a confirmation the return above keeps the counter from going below 0.
  if (--gapSteps_ == 0 && !page_) destroy();
}

std::optional<CoinNotices::Page> CoinNotices::turn(Page page) {
  Globals& flags = global();
  switch (page) {
    case Page::clears:
      flags.coinflagforclear = false;
      if (flags.coinflagforpar) return Page::expertClears;
      break;
    case Page::expertClears:
      flags.coinflagforpar = false;
      if (flags.accessgems) return Page::gemMode;
      break;
    // Falls through to clear the coin flags as well, so the return below gives no page after this
    // one.
    case Page::gemMode: flags.accessgems = false; [[fallthrough]];
    case Page::gemCoin: flags.coinflagforgems = flags.coinflagforpar = false;
  }
  return flags.coinflagforgems ? std::optional(Page::gemCoin) : std::nullopt;
}

void CoinNotices::draw(Canvas& canvas) {
  // In the gap after the last page page_ is empty, so this has to come before the code that
  // dereferences it.
  if (gapSteps_ > 0) return;
  if (page_ == Page::gemMode) return drawGemModePage(canvas, global(), "PLAY FROM THE MAIN MENU");
  drawCoinPage(canvas);
}

void CoinNotices::drawCoinPage(Canvas& canvas) const {
  // The table follows the order of Page. gemMode would index past its three rows, which is why
  // draw() handles that page first.
  const CoinWords& words = kCoinWords[indexOf(*page_)];
  const bool milestone = page_ != Page::gemCoin;
  const int count = page_ == Page::clears ? counts_.levelsbeaten : counts_.levelsparmet;

  std::string headline(kGotCoin.in(global()));
  if (milestone) headline += std::to_string(count);
  headline += words.reason.in(global());

  canvas.pen = centredPen(global());
  canvas.text(raisedForLanguage(global(), kHeadlineAt), headline);
  // Equality holds for the first coin of the kind only; at twice that count the explanation is
  // left out.
  if (milestone && count == kClearsPerCoin) {
    canvas.text(raisedForLanguage(global(), kExplanationAt), words.explanation.in(global()));
  }
  const bool cga = milestone && global().gamegraphics == Graphics::cga;
  canvas.sprite(cga ? "sCGACoin" : "sRedCoinBig", kCoinAt, {.frame = frame});
}

}  // namespace kablumers
