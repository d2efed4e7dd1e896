#pragma once

#include <string>
#include <string_view>

#include "flow/stages/line_scanner.h"

namespace kablumers {

/// The errors of a stage file, which may be placed by a cell of its picture.
class StageErrors : public FileErrors {
 public:
  StageErrors(std::string file, int firstPictureLine)
      : FileErrors(std::move(file)), firstPictureLine_(firstPictureLine) {}

  void atCell(Point cell, const std::string& what) {
    add(firstPictureLine_ + cell.y, cell.x + 1,
        "cell " + std::to_string(cell.x) + "," + std::to_string(cell.y) + ": " + what);
  }
  void inPicture(std::string_view what) { add(firstPictureLine_, 1, what); }

 private:
  int firstPictureLine_;
};

}  // namespace kablumers
