/*
 * Turns colour words and pixel grids into colours and images. parseGrid cuts the rows into blocks
 * at lines of "-"; for each block parseSideBySide sizes one image per strip of the first row, and
 * readRow then fills them all one row at a time. Cells other than dots go through parseColour, the
 * same function that reads whole words.
 */
#include "pictures/palette.h"

#include <algorithm>
#include <span>
#include <sstream>

namespace kablumers::bake {
namespace {

std::vector<std::string> stripsOf(const Line& row) {
  std::istringstream stream(row.text);
  std::vector<std::string> strips;
  for (std::string strip; stream >> strip;) strips.push_back(strip);
  return strips;
}

void readRow(const Line& row, int y, const Palette& palette, std::vector<Image>& drawings) {
  const std::vector<std::string> strips = stripsOf(row);
  // The first row fixed the number and widths of the drawings, and every row has to match both.
  if (strips.size() != drawings.size()) fail("this row has another number of drawings");
  for (std::size_t i = 0; i < strips.size(); ++i) {
    if (std::ssize(strips[i]) != drawings[i].width()) {
      fail("'" + strips[i] + "' is " + std::to_string(strips[i].size()) + " wide, not " +
           std::to_string(drawings[i].width()));
    }
    for (int x = 0; x < drawings[i].width(); ++x) {
      // Images start out clear, so a dot needs no write. Any other character has to be a name in
      // the palette, as one character is too short for hex digits.
      if (strips[i][x] != '.') drawings[i].at(x, y) = parseColour({strips[i][x]}, palette);
    }
  }
}

std::vector<Image> parseSideBySide(std::span<const Line> rows, const Palette& palette) {
  if (rows.empty()) fail("a grid needs rows");
  std::vector<Image> drawings;
  for (const std::string& strip : stripsOf(rows.front())) {
    drawings.emplace_back(strip.size(), rows.size());
  }
  for (int y = 0; y < std::ssize(rows); ++y) {
    atLine(rows[y], [&] { readRow(rows[y], y, palette, drawings); });
  }
  return drawings;
}

}  // namespace

Colour parseColour(const std::string& word, const Palette& palette) {
  // Names win over the other readings, so a palette may give "clear" or a six-digit word a meaning
  // of its own.
  if (const auto entry = palette.find(word); entry != palette.end()) return entry->second;
  if (word == "clear") return {};
  const std::string digits = word.size() == 6 ? word + "ff" : word;
  if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
    fail("unknown colour '" + word + "'");
  }
  const auto channel = [&](int index) {
    return static_cast<std::uint8_t>(std::stoi(digits.substr(2 * index, 2), nullptr, 16));
  };
  // Zero alpha drops the other channels, so "ff000000" equals "clear".
  return channel(3) == 0 ? Colour{} : Colour{channel(0), channel(1), channel(2), channel(3)};
}

std::vector<Image> parseGrid(const std::vector<Line>& rows, const Palette& palette) {
  std::vector<Image> drawings;
  // The exit is inside because the last block has no "-" after it. An empty block, as from a
  // leading, trailing or doubled "-", fails in parseSideBySide.
  for (auto first = rows.begin();;) {
    const auto last = std::ranges::find(first, rows.end(), "-", &Line::text);
    for (Image& drawing : parseSideBySide({first, last}, palette)) {
      drawings.push_back(std::move(drawing));
    }
    if (last == rows.end()) return drawings;
    first = last + 1;
  }
}

}  // namespace kablumers::bake
