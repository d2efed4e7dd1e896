#pragma once

#include <span>

#include "foundation/text.h"

namespace kablumers {

class TitleMenu;

/// One line of a menu.
struct MenuRow {
  Phrase text;
  void (*choose)(TitleMenu&) = nullptr;       ///< Null in a blank line, which the cursor skips.
  Phrase (*value)(const Globals&) = nullptr;  ///< A setting's value, written behind the text.
};

/// Rows one below the other, centred on the screen.
struct MenuPage {
  std::span<const MenuRow> rows;
  int top = 0;

  /// The nearest row above (-1) or below (1) that can be chosen, round the ends.
  int rowBeside(int row, int direction) const;
  /// Where a row of this page stands.
  int find(const MenuRow& row) const;

  /// These two draw in the pen's colour, `drop` pixels below the page's place.
  void drawRows(Canvas& canvas, const Globals& global, Language language, int drop = 0) const;
  void drawCursor(Canvas& canvas, int row, int drop = 0) const;
};

}  // namespace kablumers
