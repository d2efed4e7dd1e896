/*
 * Moves a cursor over the modes and one extra row for returning, skipping modes that are not
 * offered. Confirming a row selects an owned mode or tries to buy another, and a purchase also
 * selects it. The selected mode lives in the globals and is stored at the latest on leaving;
 * prices, ownership and the purse are read from the save file whenever they are drawn.
 */
#include "frontend/keyboard/graphics_shop.h"

#include "foundation/save/settings.h"

namespace kablumers {

void GraphicsShop::create() {
  input_ = maskedInput(game());
  // Never drawn as it stands: it turns the big coin of the purse.
  setPicture("sRedCoinBig");
}

void GraphicsShop::step() {
  scrMasterControlScript(game(), input_);
  if (input_.up.press || input_.down.press) moveCursor(input_.up.press ? -1 : 1);
  if (input_.z.press) leave();
  if (!input_.confirmed()) return;
  if (onReturn()) return leave();
  // The return row has no mode behind it, so it must be ruled out before this index is used.
  accept(rules_.modes[substate_]);
}

void GraphicsShop::moveCursor(int direction) {
  const int rows = static_cast<int>(rules_.modes.size()) + 1;
  const IniFile file = game().openSave();
  do {
    // Adding the row count keeps the sum from going negative: with 12 modes there are 13 rows, and
    // up from row 0 gives 12, the return row.
    substate_ = (substate_ + direction + rows) % rows;
  } while (!onReturn() && !rules_.modes[substate_].offered(file));
}

void GraphicsShop::accept(const GraphicsMode& row) {
  IniFile file = game().openSave();
  // Ownership comes first because buy() would charge again for an owned mode. Free modes count as
  // owned and never reach it.
  if (row.owned(file)) {
    global().gamegraphics = row.mode;
    // The other modes reach the save file when the shop is left.
    if (row.cost == 0 || row.mode == Graphics::cga) setting::gamegraphics.store(game());
  } else if (row.buy(file)) {
    game().playEffect(Effect::sndCoin);
    setting::gamegraphics.change(game(), row.mode);
  } else {
    game().playEffect(Effect::sndBreak);
  }
}

void GraphicsShop::leave() {
  setting::gamegraphics.store(game());
  game().goTo(Room::rTitleScreen);
}

void GraphicsShop::draw(Canvas& canvas) {
  const IniFile file = game().openSave();
  canvas.pen = {.font = fDisplay};
  canvas.text({32, heightOf(substate_)}, ">");
  write(canvas, {32, 32}, {"GRAPHICS MODE SELECT", "グラフィックモードをえらぶ"});
  for (int row = 0; row < std::ssize(rules_.modes); ++row) drawRow(canvas, file, row);
  write(canvas, rules_.returnAt, {"RETURN TO TITLE", "タイトルにもどる"});
  drawPreview(canvas);
  drawPurse(canvas, file);
}

void GraphicsShop::write(Canvas& canvas, Point at, Phrase text, const std::string& suffix) const {
  // Without Japanese the text keeps the pen's font and its exact place, whatever the language
  // setting.
  if (!rules_.knowsJapanese) return canvas.text(at, std::string(text.english) + suffix);
  canvas.pen.font = displayFont(global());
  canvas.text(raisedForLanguage(global(), at), std::string(text.in(global())) + suffix);
}

void GraphicsShop::drawRow(Canvas& canvas, const IniFile& file, int row) const {
  constexpr Point kCoinSpacing{20, 0};
  const GraphicsMode& mode = rules_.modes[row];
  if (!mode.offered(file)) return;
  write(canvas, {64, heightOf(row)}, mode.label);
  const Point marks{128, heightOf(row)};
  // An unowned mode costing 2 shows coins at x 128 and 148. An owned one shows none, which leaves
  // the place free for the check mark.
  const int price = mode.owned(file) ? 0 : mode.cost;
  for (int coin = 0; coin < price; ++coin)
    canvas.sprite("sRedCoinSmall", marks + kCoinSpacing * coin);
  if (mode.mode == global().gamegraphics) canvas.sprite("sCheckMark", marks);
}

void GraphicsShop::drawPreview(Canvas& canvas) const {
  // On the return row the preview shows the mode in use. If this shop has no row for that mode,
  // nothing is drawn.
  const Graphics shown = onReturn() ? global().gamegraphics.value() : rules_.modes[substate_].mode;
  const auto row = std::ranges::find(rules_.modes, shown, &GraphicsMode::mode);
  if (row != rules_.modes.end()) canvas.sprite(row->preview, {224, 32});
}

void GraphicsShop::drawPurse(Canvas& canvas, const IniFile& file) const {
  canvas.sprite("sRedCoinBig", {240, 106}, {.frame = frame});
  // The centring stays in the pen, so the left-aligned rows must be drawn before the purse.
  canvas.pen.horizontal = HAlign::centre;
  write(canvas, {256, 154}, {"COINS HELD:#", "もっているコイン:#"},
        std::to_string(file.whole(save::coincount)));
  write(canvas, {256, 190}, {"COINS UNLOCKED:#", "もらったコイン:#"},
        std::to_string(file.whole(save::unlockedcoincount)) + "/" +
            std::to_string(rules_.coinsInTheGame));
}

}  // namespace kablumers
