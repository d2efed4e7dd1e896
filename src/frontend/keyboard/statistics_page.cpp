/*
 * Gathers figures from the save file and prints them as captioned values. read() takes a snapshot,
 * including the sums of the stage records in two modes, and draw() works from that alone, so the
 * file is not read for each frame. An Item carries a place for either language, because the two
 * layouts differ.
 */
#include "frontend/keyboard/statistics_page.h"

#include "foundation/expert_targets.h"

namespace kablumers {
namespace {

struct Item {
  Phrase caption;
  Point english;
  Point japanese;
};

constexpr Item kTime{{"TIME PLAYED", "あそんだじかん"}, {32, 108}, {32, 96}};
constexpr Item kCleared{{"STAGES CLEARED", "ステージクリア"}, {192, 108}, {192, 96}};
constexpr Item kExpert{{"EXPERT CLEARS", "プロのもくてき"}, {192, 132}, {192, 144}};
constexpr Item kBlasts{{"EXPLOSIONS", "ばくはつ"}, {32, 132}, {32, 144}};
constexpr Item kLeftAlone{{"TOTAL REMAINING", "のこりごうけい"}, {32, 156}, {32, 192}};
constexpr Item kLeftBesideGems{{"TOTAL REMAINING", "のこりごけい"}, {32, 156}, {32, 192}};
constexpr Item kLeftInGems{
    {"TOTAL REMAINING (GEMS)", "ジェムズ・のこりごけい"}, {32, 180}, {192, 192}};

int sumOfRecords(const IniFile& file, GameMode mode) {
  int sum = 0;
  // Stages count from 1, so the last one is stageCount(mode) itself.
  for (int level = 1; level <= stageCount(mode); ++level)
    sum += file.whole(save::record(mode, level));
  return sum;
}

std::string clockText(const PlayStatistics& play) {
  // Pads minutes and seconds but not hours: 3 hours, 5 minutes and 42 seconds become 3:05:42.
  const auto twoDigits = [](int number) {
    return (number < 10 ? ":0" : ":") + std::to_string(number);
  };
  return std::to_string(play.hours) + twoDigits(play.minutes) + twoDigits(play.seconds);
}

}  // namespace

StatisticsPage StatisticsPage::read(const IniFile& file) {
  return {.play = PlayStatistics::read(file),
          .clears = scr_levelsclearedcount(file),
          .kablumerssaved = sumOfRecords(file, GameMode::normal),
          .kablumerssavedgems = sumOfRecords(file, GameMode::gem),
          .gemgame = file.number(save::gemgame.key)};
}

void StatisticsPage::draw(Canvas& canvas, const Globals& global) const {
  const bool japanese = global.japanese();
  canvas.pen = {.font = japanese ? fDisplayJ : fTiny, .colour = textColour(global)};
  const auto show = [&](const Item& item, const std::string& value) {
    canvas.text(japanese ? item.japanese : item.english,
                std::string(item.caption.in(global)) + (japanese ? ":#  " : ":#    ") + value);
  };
  show(kTime, clockText(play));
  show(kCleared, std::to_string(clears.levelsbeaten));
  show(kExpert, std::to_string(clears.levelsparmet));
  show(kBlasts, std::to_string(play.explosions));
  // The gem marker decides between one total and two. The comparisons are exact, so a value that
  // is neither 0 nor the marker's number shows no total.
  if (gemgame == 0) show(kLeftAlone, std::to_string(kablumerssaved));
  if (gemgame == save::gemgame.number) {
    show(kLeftBesideGems, std::to_string(kablumerssaved));
    show(kLeftInGems, std::to_string(kablumerssavedgems));
  }
}

}  // namespace kablumers
