#pragma once

#include <vector>

#include "foundation/input_reader.h"
#include "frontend/graphics_modes.h"

namespace kablumers {

/// What a shop sells and how it is laid out.
struct ShopRules {
  /// One row each, with RETURN TO TITLE after the last. A row that is not offered stays empty.
  std::vector<GraphicsMode> modes{kGraphicsModes.begin(), kGraphicsModes.end()};
  int top = 48;
  int pitch = 16;
  Point returnAt{48, 240};
  int coinsInTheGame = kCoinsInTheGame;
  bool knowsJapanese = true;
};

/// oSpecialObject: the screen on which graphics modes are chosen and bought.
class GraphicsShop : public Object {
 public:
  explicit GraphicsShop(ShopRules rules) : rules_(std::move(rules)) {}

  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  bool onReturn() const { return substate_ == std::ssize(rules_.modes); }
  int heightOf(int row) const { return rules_.top + rules_.pitch * row; }
  void moveCursor(int direction);
  void accept(const GraphicsMode& row);
  void leave();

  void write(Canvas& canvas, Point at, Phrase text, const std::string& suffix = "") const;
  void drawRow(Canvas& canvas, const IniFile& file, int row) const;
  void drawPreview(Canvas& canvas) const;
  void drawPurse(Canvas& canvas, const IniFile& file) const;

  ShopRules rules_;
  InputFlags input_;
  int substate_ = 0;  ///< The cursor's row.
};

}  // namespace kablumers
