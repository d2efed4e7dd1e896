#pragma once

#include <string>
#include <vector>

#include "flow/stages/stage_reader.h"

namespace kablumers {

/// The text of a stage, drawn by a test: at first an empty room inside two cells of big steel.
class Sketch {
 public:
  explicit Sketch(std::string header, Size cells = {40, 30})
      : header_(std::move(header)), rows_(cells.height, std::string(cells.width, '#')) {
    fill(Box::at({}, cells).grown(-2), '.');
  }

  Sketch& fill(const Box& cells, char symbol) {
    for (int row = cells.top; row < cells.bottom(); ++row) {
      rows_[row].replace(cells.left, cells.width, cells.width, symbol);
    }
    return *this;
  }
  /// A whole piece of two rows.
  Sketch& put(Point cell, char symbol) {
    const bool wide = symbol == 'S' || symbol == 'T' || symbol == 'Y';
    return fill(Box::at(cell, {wide ? 6 : 2, 2}), symbol);
  }

  std::string text() const {
    std::string text = "idea: A test.\nroom: rSketch\n" + header_ + "\n\n";
    for (const std::string& row : rows_) text += row + "\n";
    return text;
  }
  Stage stage(StageId id = {GameMode::normal, 0}) const { return parseStage(id, text(), "sketch"); }

 private:
  std::string header_;
  std::vector<std::string> rows_;
};

}  // namespace kablumers
