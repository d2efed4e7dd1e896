/*
 * Moves a cursor through a page's rows and draws them, with placeOf() giving rows and cursor the
 * same positions. A row without a choose function keeps its line but is neither drawn nor stopped
 * at, so indexes count blank rows too.
 */
#include "frontend/keyboard/menu_page.h"

#include "foundation/rooms.h"

namespace kablumers {
namespace {

Point placeOf(int row, int top) {
  constexpr int kPitch = 12;
  return {kPlayAreaCentre.x, top + kPitch * row};
}

}  // namespace

int MenuPage::rowBeside(int row, int direction) const {
  const int count = static_cast<int>(rows.size());
  do {
    // Adding count keeps the sum from going negative: from row 0 of six, -1 gives 5. At least one
    // row must be choosable, or the loop has no end.
    row = (row + direction + count) % count;
  } while (!rows[row].choose);
  return row;
}

int MenuPage::find(const MenuRow& row) const {
  // Rows are told apart by their choose function alone. A row that is not on this page gives
  // rows.size(), which is no valid index.
  return static_cast<int>(std::ranges::find(rows, row.choose, &MenuRow::choose) - rows.begin());
}

void MenuPage::drawRows(Canvas& canvas, const Globals& global, Language language, int drop) const {
  const bool japanese = language == Language::japanese;
  const auto wording = japanese ? &Phrase::japanese : &Phrase::english;
  canvas.pen = {.font = japanese ? fDisplayJ : fDisplay,
                .horizontal = HAlign::centre,
                .colour = canvas.pen.colour};
  for (int index = 0; index < std::ssize(rows); ++index) {
    const MenuRow& row = rows[index];
    const Phrase value = row.value ? row.value(global) : Phrase{};
    // A setting whose value has no English text is hidden whole, in Japanese too.
    const bool unknownValue = row.value && value.english.empty();
    if (!row.choose || unknownValue) continue;
    const Point at = placeOf(index, top + drop);
    canvas.text(japanese ? raisedForLanguage(global, at) : at,
                std::string(row.text.*wording).append(value.*wording));
  }
}

void MenuPage::drawCursor(Canvas& canvas, int row, int drop) const {
  canvas.pen = {.font = fDisplay, .horizontal = HAlign::centre, .colour = canvas.pen.colour};
  canvas.text(placeOf(row, top + drop), ">                  <");
}

}  // namespace kablumers
