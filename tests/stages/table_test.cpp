/*
 * Compares the stage files with a fixed table of what each must contain. Every row is the
 * parameter of one test, which loads the stage by mode and number and checks its room, its
 * starting counts and its turrets. For the turrets, `turretsOf` writes the loaded settings back in
 * the notation of the table, so that the two sides are compared as plain text. The test then
 * checks pink and deep blue by a rule of their own, which depends on the mode and not on the row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/stages/stage.h"
#include "flow/stages/stage_reader.h"

namespace kablumers {
namespace {

constexpr const char* kStages = KABLUMERS_SOURCE "/assets/stages";

/// One row of the game's stage table: the room that a stage number leads to, the creatures that
/// it begins with, and the settings of its turrets in the order in which they are placed. A stage
/// whose counts are ours to choose has none here.
struct Row {
  // Mode and number together select the file and also form the name of the test, so no pair may
  // stand in the table twice.
  GameMode mode;
  int number;
  // The number in a room's name is independent of the stage's number: normal 4 leads to rLevel64.
  const char* room;
  // Empty skips the comparison. This is not the same as five zeros, which would demand a stage
  // without creatures.
  std::optional<ByColour<int>> counts;
  // Each entry is interval/timer, with the two velocities in brackets if one is set, and a dash
  // for a value that the stage leaves open. `24/24 x4` stands for four turrets in succession with
  // interval 24 and timer 24. The text is compared in every row, so the empty default demands a
  // stage without turrets.
  const char* turrets = "";

  friend void PrintTo(const Row& row, std::ostream* out) { *out << row.room; }
};

constexpr std::nullopt_t kOurs = std::nullopt;

// Puts 0 in the places of pink and deep blue, so that rgb(4, 0, 4) gives {4, 0, 0, 4, 0}. The
// extend rows use those two places and therefore spell out all five numbers.
ByColour<int> rgb(int red, int green, int blue) { return {red, 0, green, blue, 0}; }

// clang-format off
const std::vector<Row> kTable{
    {GameMode::normal, 1, "rLevel1", rgb(8, 0, 0)},
    {GameMode::normal, 2, "rLevel2", kOurs},
    {GameMode::normal, 3, "rLevel3", rgb(5, 0, 0)},
    {GameMode::normal, 4, "rLevel64", kOurs},
    {GameMode::normal, 5, "rLevel35", rgb(12, 0, 0)},
    {GameMode::normal, 6, "rLevel76", kOurs},
    {GameMode::normal, 7, "rLevel5", rgb(0, 0, 6)},
    {GameMode::normal, 8, "rLevel6", rgb(4, 0, 4)},
    {GameMode::normal, 9, "rLevel16", rgb(0, 0, 10)},
    {GameMode::normal, 10, "rLevel7", rgb(6, 0, 6)},
    {GameMode::normal, 11, "rLevel10", kOurs},
    {GameMode::normal, 12, "rLevel69", rgb(2, 5, 2)},
    {GameMode::normal, 13, "rLevel8", rgb(10, 0, 0)},
    {GameMode::normal, 14, "rLevel27", kOurs},
    {GameMode::normal, 15, "rLevel9", rgb(0, 8, 0)},
    {GameMode::normal, 16, "rLevel14", kOurs},
    {GameMode::normal, 17, "rLevel32", rgb(3, 10, 3)},
    {GameMode::normal, 18, "rLevel70", rgb(6, 6, 0)},
    {GameMode::normal, 19, "rLevel60", rgb(5, 10, 0)},
    {GameMode::normal, 20, "rLevel31", rgb(1, 2, 1)},
    {GameMode::normal, 21, "rLevel40", rgb(0, 3, 7)},
    {GameMode::normal, 22, "rLevel66", rgb(3, 6, 4)},
    {GameMode::normal, 23, "rLevel11", rgb(0, 14, 0)},
    {GameMode::normal, 24, "rLevel12", rgb(6, 0, 8)},
    {GameMode::normal, 25, "rLevel82", rgb(6, 6, 8)},
    {GameMode::normal, 26, "rLevel68", rgb(4, 4, 4)},
    {GameMode::normal, 27, "rLevel49", kOurs},
    {GameMode::normal, 28, "rLevel25", rgb(5, 5, 5)},
    {GameMode::normal, 29, "rLevel17", rgb(1, 6, 1)},
    {GameMode::normal, 30, "rLevel57", rgb(3, 0, 3)},
    {GameMode::normal, 31, "rLevel54", kOurs},
    {GameMode::normal, 32, "rLevel65", rgb(16, 6, 0)},
    {GameMode::normal, 33, "rLevel48", kOurs},
    {GameMode::normal, 34, "rLevel75", rgb(2, 0, 8)},
    {GameMode::normal, 35, "rLevel46", rgb(2, 6, 2)},
    {GameMode::normal, 36, "rLevel21", rgb(4, 0, 4), "24/24 x4"},
    {GameMode::normal, 37, "rLevel45", rgb(0, 0, 12), "24/6, 12/6"},
    {GameMode::normal, 38, "rLevel30", rgb(7, 0, 2)},
    {GameMode::normal, 39, "rLevel18", rgb(4, 3, 0)},
    {GameMode::normal, 40, "rLevel44", rgb(10, 0, 0), "30/12 x5"},
    {GameMode::normal, 41, "rLevel20", rgb(6, 0, 2)},
    {GameMode::normal, 42, "rLevel47", rgb(20, 8, 0), "18/8 x2"},
    {GameMode::normal, 43, "rLevel28", rgb(5, 0, 0), "30/18, 30/14 x2, 30/12, 30/18, 15/18 x2"},
    {GameMode::normal, 44, "rLevel24", rgb(0, 8, 0),
     "36/8, 36/12, 36/16, 36/20, 36/24, 36/28, 36/32, 36/36, 36/32, 36/28, 36/24, 36/20, 36/16, "
     "36/12, 36/8"},
    {GameMode::normal, 45, "rLevel23", rgb(0, 7, 6)},
    {GameMode::normal, 46, "rLevel72", rgb(7, 7, 0)},
    {GameMode::normal, 47, "rLevel79", rgb(10, 0, 6), "30/20 x2, 30/12 x2"},
    {GameMode::normal, 48, "rLevel78", rgb(9, 0, 0)},
    {GameMode::normal, 49, "rLevel59", kOurs},
    {GameMode::normal, 50, "rLevel29", rgb(10, 0, 9), "24/- x3"},
    {GameMode::normal, 51, "rLevel50", rgb(0, 0, 8), "18/8 x4"},
    {GameMode::normal, 52, "rLevel52", rgb(2, 8, 0), "24/10, 24/6, 24/3, 24/1 x2, 24/3, 24/6, 24/10"},
    {GameMode::normal, 53, "rLevel53", rgb(2, 12, 0), "24/10, 24/6, 24/3, 24/1 x2, 24/3, 24/6, 24/10"},
    {GameMode::normal, 54, "rLevel55", rgb(15, 0, 0)},
    {GameMode::normal, 55, "rLevel41", rgb(6, 6, 6)},
    {GameMode::normal, 56, "rLevel67", rgb(9, 6, 0)},
    {GameMode::normal, 57, "rLevel33", rgb(4, 0, 8), "-/23, -/18, -/13, -/8, -/28, -/33"},
    {GameMode::normal, 58, "rLevel36", rgb(0, 3, 8), "24/24"},
    {GameMode::normal, 59, "rLevel15", rgb(4, 4, 0)},
    {GameMode::normal, 60, "rLevel19", rgb(0, 3, 6)},
    {GameMode::normal, 61, "rLevel83", rgb(9, 7, 9), "36/8, 36/26, 36/8 x2, 36/26"},
    {GameMode::normal, 62, "rLevel13", rgb(0, 5, 5)},
    {GameMode::normal, 63, "rLevel38", rgb(15, 5, 0)},
    {GameMode::normal, 64, "rLevel37", rgb(4, 1, 10)},
    {GameMode::normal, 65, "rLevel81", rgb(8, 0, 16), "18/8 x3"},
    {GameMode::normal, 66, "rLevel84", rgb(0, 1, 20)},
    {GameMode::normal, 67, "rLevel56", rgb(2, 0, 6)},
    {GameMode::normal, 68, "rLevel73", rgb(0, 22, 0), "12/- x4"},
    {GameMode::normal, 69, "rLevel77", rgb(21, 0, 0), "24/10, 48/10 x4"},
    {GameMode::normal, 70, "rLevel39", rgb(0, 21, 0),
     "36/18, 36/12, 36/6, 36/0, 36/6, 36/12, 36/18 x2, 36/24, 36/30, 36/0, 36/30, 36/24, 36/18"},
    {GameMode::normal, 71, "rLevel74", rgb(9, 0, 9), "32/- x8"},
    {GameMode::normal, 72, "rLevel43", rgb(8, 2, 0)},
    {GameMode::normal, 73, "rLevel34", rgb(3, 0, 5), "12/1 (0, 4), 12/1 (-, -4), 12/7 (4, 0), 12/1 (4, 0)"},
    {GameMode::normal, 74, "rLevel58", rgb(6, 4, 8)},
    {GameMode::normal, 75, "rLevel42", rgb(5, 5, 5), "24/16, 24/12, 24/8 x2, 24/12, 24/16, 24/12"},
    {GameMode::normal, 76, "rLevel61", rgb(0, 15, 15), "72/37, 36/19, 72/1"},
    {GameMode::normal, 77, "rLevel51", rgb(20, 0, 0)},
    {GameMode::normal, 78, "rLevel71", rgb(0, 9, 9), "48/14 x2, 48/30, 48/18 x2, 48/12"},
    {GameMode::normal, 79, "rLevel80", rgb(0, 16, 16),
     "30/12 x4, 15/12, 30/12 x8, 30/27, 30/12 x5, 15/12, 15/18, 30/12 x4, 15/12"},
    {GameMode::normal, 80, "rLevel62", rgb(12, 12, 12),
     "192/16, 192/12, 192/10, 192/12, 192/16, 192/112, 192/108, 192/106, 192/108, 192/112, 36/18, "
     "36/36, 36/18, 36/36, 36/18"},
    {GameMode::gem, 1, "rGemLevel1", kOurs},
    {GameMode::gem, 2, "rGemLevel3", kOurs},
    {GameMode::gem, 3, "rGemLevel2", rgb(8, 0, 4)},
    {GameMode::gem, 4, "rGemLevel9", kOurs},
    {GameMode::gem, 5, "rGemLevel4", rgb(9, 5, 0)},
    {GameMode::gem, 6, "rGemLevel6", rgb(12, 0, 16)},
    {GameMode::gem, 7, "rGemLevel11", rgb(0, 13, 6)},
    {GameMode::gem, 8, "rGemLevel5", rgb(4, 0, 9), "36/24 (-, 6), 36/6 (-, 6) x2, 36/24 (-, 6)"},
    {GameMode::gem, 9, "rGemLevel8", rgb(10, 6, 6)},
    {GameMode::gem, 10, "rGemLevel7", rgb(9, 2, 0), "36/6 x2, 36/24, 36/6, 36/24, 36/6"},
    {GameMode::gem, 11, "rGemLevel10", rgb(12, 0, 8)},
    {GameMode::gem, 12, "rGemLevel12", kOurs},
    {GameMode::extend, 1, "rExtendStage0", ByColour<int>{6, 6, 0, 6, 6}},
    {GameMode::extend, 2, "rExtendStage4", ByColour<int>{0, 0, 6, 0, 6}},
    {GameMode::extend, 3, "rExtendStage1", ByColour<int>{4, 4, 0, 0, 8}},
    {GameMode::extend, 4, "rExtendStage7", ByColour<int>{0, 10, 0, 5, 0}},
    {GameMode::extend, 5, "rExtendStage2", ByColour<int>{6, 0, 0, 6, 4}},
    {GameMode::extend, 6, "rExtendStage6", ByColour<int>{0, 18, 0, 0, 18}},
    {GameMode::extend, 7, "rExtendStage3", ByColour<int>{6, 8, 0, 0, 0}},
    {GameMode::extend, 8, "rExtendStage5", ByColour<int>{0, 16, 0, 0, 8}},
};
// clang-format on

std::string numberOrDash(const std::optional<int>& value) {
  // Tests whether there is a value, not whether it is zero: a timer of 0 is written as `0`, as in
  // `36/0`, and only a missing one as a dash, as in `24/-`.
  return value ? std::to_string(*value) : "-";
}

std::string written(const TurretSetting& setting) {
  std::string text = numberOrDash(setting.interval) + "/" + numberOrDash(setting.timer);
  // One velocity is enough to bring in the brackets, and then both are written. With only `zyvel`
  // set to -4 the text ends in `(-, -4)`, while a velocity set to 0 still shows, as in `(4, 0)`.
  if (setting.zxvel || setting.zyvel) {
    text += " (" + numberOrDash(setting.zxvel) + ", " + numberOrDash(setting.zyvel) + ")";
  }
  return text;
}

/// The turrets' settings in the table's own words, with a run of equal ones as "x3".
std::string turretsOf(const Stage& stage) {
  std::vector<std::string> settings;
  // The order of the pieces is kept, so two turrets with different settings that change places
  // make the row fail.
  for (const StagePiece& piece : stage.pieces) {
    if (isTurret(piece.kind)) settings.push_back(written(piece.turret));
  }
  std::string text;
  // Each round takes one run of equal neighbours. The seven settings of normal 43 become `30/18,
  // 30/14 x2, 30/12, 30/18, 15/18 x2`: the second 30/18 stays apart because others lie between.
  // `end` moves at least one past `first`, since a setting equals itself, so the loop advances
  // every time.
  for (std::size_t first = 0; first < settings.size();) {
    std::size_t end = first;
    while (end < settings.size() && settings[end] == settings[first]) ++end;
    text += (text.empty() ? "" : ", ") + settings[first];
    // A run of one gets no mark. The table must use this shortest form too: `24/1, 24/1` would not
    // match `24/1 x2`.
    if (end - first > 1) text += " x" + std::to_string(end - first);
    first = end;
  }
  return text;
}

// Counts the pieces by the name of their picture alone, whatever their kind.
int padsShowing(const Stage& stage, std::string_view picture) {
  return static_cast<int>(std::ranges::count(stage.pieces, picture, &StagePiece::picture));
}

class EveryRow : public testing::TestWithParam<Row> {};

TEST_P(EveryRow, LeadsToItsRoomWithItsCreaturesAndTurrets) {
  const Row& row = GetParam();
  const Stage stage = loadStage(kStages, {row.mode, row.number});
  EXPECT_EQ(stage.room, row.room);
  // Without this test, a row marked `kOurs` would read an empty optional.
  if (row.counts) {
    EXPECT_EQ(stage.counts, *row.counts);
  }
  EXPECT_EQ(turretsOf(stage), row.turrets);
  // The `> 0` yields 0 or 1 and is compared with a number of pads, so a colour with creatures
  // needs exactly one pad and a colour without them none. Extend 1 begins with 6 of both colours
  // and so must show one pad of each picture; a second pad of either would fail.
  if (row.mode == GameMode::extend) {
    // Each extend stage shows the pads of its further colours, whatever the graphics mode.
    EXPECT_EQ(padsShowing(stage, "sOrangeBase16"), stage.counts[indexOf(CreatureColour::pink)] > 0);
    EXPECT_EQ(padsShowing(stage, "sDarkBlueBase"),
              stage.counts[indexOf(CreatureColour::deepBlue)] > 0);
  } else {
    // For a row marked `kOurs` these two lines are the only check on the counts.
    EXPECT_EQ(stage.counts[indexOf(CreatureColour::pink)], 0);
    EXPECT_EQ(stage.counts[indexOf(CreatureColour::deepBlue)], 0);
  }
}

// GoogleTest accepts only letters, digits and underscores in such a name, so mode and number are
// joined without a hyphen.
INSTANTIATE_TEST_SUITE_P(, EveryRow, testing::ValuesIn(kTable), [](const auto& test) {
  return std::string(wordFor(test.param.mode)) + std::to_string(test.param.number);
});

}  // namespace
}  // namespace kablumers
