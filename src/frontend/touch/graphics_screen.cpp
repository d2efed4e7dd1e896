/*
 * Shows the graphics modes as buttons and lets the player select or buy them. The screen reads
 * coins and ownership from the save once, on creation, and hands each button its mode; a purchase
 * restarts the room so that all of it is read afresh.
 */
#include "frontend/touch/graphics_screen.h"

#include <string>

#include "foundation/save/settings.h"

namespace kablumers {
namespace {

// Sets only the order of creation; where a button stands comes from its mode's cell.
constexpr std::array kButtonOrder{Graphics::cga,    Graphics::normal, Graphics::bit16,
                                  Graphics::winter, Graphics::neon,   Graphics::shadow,
                                  Graphics::cgab,   Graphics::grass,  Graphics::dungeon,
                                  Graphics::bit1,   Graphics::nsx,    Graphics::bit8};

// The button's frames that follow the twelve modes' own.
constexpr int kOneCoinTag = 12;
constexpr int kTwoCoinTag = 13;
constexpr int kCellInUse = 14;
constexpr int kOtherCell = 15;

constexpr Point kCoinsInHand{434, 1136};
constexpr Point kCoinsEarned{434, 1196};

}  // namespace

void GraphicsScreen::create() {
  const IniFile file = game().openSave();
  coincount_ = file.whole(save::coincount);
  unlockedcoincount_ = file.whole(save::unlockedcoincount);
  for (const Graphics mode : kButtonOrder) {
    const GraphicsMode& row = graphicsMode(mode);
    // A mode that is not offered leaves its cell empty, as the others do not move up.
    if (!row.offered(file)) continue;
    auto& button = game().create<GraphicsButton>(Kind::oGraphicsIndivButton, row.cell);
    // Replaces the defaults, the first mode and unlocked, that a button has when created.
    button.type = &row;
    button.unlocked = row.owned(file);
  }
}

void GraphicsScreen::step() {
  if (devices().keyPressed(key::backspace)) game().goTo(Room::rNewTitleScreen);
}

void GraphicsScreen::draw(Canvas& canvas) {
  canvas.pen = {.font = fMenuFont};
  canvas.text(kCoinsInHand, "Have: " + std::to_string(coincount_));
  canvas.pen.font = fMenuFont2;
  canvas.text(kCoinsEarned, "Unlocked: " + std::to_string(unlockedcoincount_) + "/" +
                                std::to_string(kCoinsInTheGame));
}

void GraphicsButton::inputEvents() {
  if (!pointerPressed()) return;
  IniFile file = game().openSave();
  if (unlocked) {
    setting::gamegraphics.change(game(), type->mode);
    game().playEffect(Effect::sndCoin);
  } else if (type->buy(file)) {
    game().playEffect(Effect::sndCoin);
    // Without this the coin totals and the button's tag would still show the state before the
    // purchase. A purchase that fails does nothing here.
    game().restartRoom();
  }
}

void GraphicsButton::draw(Canvas& canvas) {
  const auto drawFrame = [&](int index) {
    canvas.sprite(*picture(), position(), {.frame = static_cast<double>(index)});
  };
  // Draws in layers from one picture: the cell, the mode's own frame, then a price tag if locked.
  // A locked mode that costs 1 and is not in use gets frames 15, its own, and 12.
  drawFrame(global().gamegraphics == type->mode ? kCellInUse : kOtherCell);
  drawFrame(type->frame);
  // Any cost other than 1 gets the two-coin tag.
  if (!unlocked) drawFrame(type->cost == 1 ? kOneCoinTag : kTwoCoinTag);
}

void GraphicsSwitcher::create() { setting::gamegraphics.load(game()); }

void GraphicsSwitcher::step() {
  if (devices().keyPressed(key::f(11))) game().goTo(Room::sGraphicsSelect);
}

}  // namespace kablumers
