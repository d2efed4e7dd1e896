/*
 * Turns the top lines of a stage file into a StageHeader. readStageHeader hands each line to
 * readLine, which matches its key and passes the rest to that key's reader. A slip throws
 * ScanError; the loop records it and goes on with the next line, so a bad line gives one error and
 * may leave its part of the header half filled.
 */
#include "flow/stages/stage_header.h"

#include "flow/stages/stage_legend.h"

namespace kablumers {
namespace {

constexpr int kMostOfAKind = 99;
constexpr int kLongestWait = 9999;
constexpr int kFastestBullet = 16;

/// "red 6, blue 4"
void readCounts(LineScanner& line, StageHeader& header) {
  do {
    // oneOf gives a position in kColourWords, which has to match the order of the colours in
    // counts. A colour named twice keeps its last number.
    int& count = header.counts[line.oneOf(kColourWords)];
    count = line.number(0, kMostOfAKind);
  } while (line.accept(','));
}

/// "24/6, -/23 x2, 12/1 (0, 4)"
void readTurrets(LineScanner& line, StageHeader& header) {
  do {
    TurretSetting setting;
    setting.interval = line.numberOrDash(1, kLongestWait);
    line.expect('/');
    setting.timer = line.numberOrDash(0, kLongestWait);
    if (line.accept('(')) {
      setting.zxvel = line.numberOrDash(-kFastestBullet, kFastestBullet);
      line.expect(',');
      setting.zyvel = line.numberOrDash(-kFastestBullet, kFastestBullet);
      line.expect(')');
    }
    const int repeats = line.accept('x') ? line.number(1, kMostOfAKind) : 1;
    // "-/23 x2" adds two equal settings with no interval and a timer of 23. They are matched to
    // turrets by position, and a second such line adds to the first.
    header.turrets.insert(header.turrets.end(), repeats, setting);
  } while (line.accept(','));
}

/// "12,20 14,20"
std::vector<Point> readCells(LineScanner& line) {
  std::vector<Point> cells{line.cell()};
  while (!line.atEnd()) cells.push_back(line.cell());
  return cells;
}

struct Key {
  std::string_view name;
  void (*read)(LineScanner&, StageHeader&);
};

constexpr Key kKeys[] = {
    {"idea", [](LineScanner& line, StageHeader& header) { header.idea = line.rest(); }},
    {"room", [](LineScanner& line, StageHeader& header) { header.room = line.rest(); }},
    {"counts", readCounts},
    {"turrets", readTurrets},
    {"turret-order",
     [](LineScanner& line, StageHeader& header) { header.turretOrder = readCells(line); }},
};

void readLine(LineScanner line, StageHeader& header) {
  std::vector<std::string_view> names;
  for (const Key& key : kKeys) names.push_back(key.name);
  for (const MarkerEntry& marker : stageMarkers()) names.push_back(marker.key);
  // The five fixed keys come first in names, then the markers, so index 5 is the first marker,
  // red-disk.
  const std::size_t index = line.oneOf(names);
  line.expect(':');
  if (index < std::size(kKeys)) {
    kKeys[index].read(line, header);
  } else {
    for (const Point cell : readCells(line)) {
      // Cell 12,20 becomes a box of 16 by 16 px with its corner at 96,160.
      header.markers.push_back({stageMarkers()[index - std::size(kKeys)].kind,
                                Box::at(cell * kStageCell, {kPieceSide, kPieceSide})});
    }
  }
  line.expectEnd();
}

}  // namespace

StageHeader readStageHeader(std::span<const std::string_view> lines, FileErrors& errors) {
  StageHeader header;
  int number = 0;
  for (const std::string_view line : lines) {
    ++number;
    try {
      readLine(LineScanner(line), header);
    } catch (const ScanError& error) {
      errors.add(number, error.column, error.what());
    }
  }
  if (header.idea.empty()) errors.add(1, 1, "add a line \"idea: what this stage is about\"");
  if (header.room.empty()) errors.add(1, 1, "add a line \"room: rNameOfTheRoom\"");
  // Counts that are all written as 0 fail here too.
  if (std::ranges::max(header.counts) == 0) errors.add(1, 1, "add a line like \"counts: red 6\"");
  return header;
}

}  // namespace kablumers
