// Damaged files and scripts are either used or refused in words. Anything else fails these tests: a
// stray exception, a hang, or under the sanitizers a bad access or an overflow.

#include <gtest/gtest.h>

#include "flow/stages/stage_reader.h"
#include "flow/stages/stage_room.h"
#include "monkey.h"
#include "support/solutions.h"
#include "support/temporary_folder.h"

namespace kablumers {
namespace {

// Numbers small and huge, both ends of a 32-bit int, and text that is no number; the last entry is
// not valid UTF-8.
constexpr std::array kAwkwardWords{"0",          "-1",          "0.5",     "81",  "999",
                                   "2147483647", "-2147483648", "1e308",   "nan", "",
                                   "notset",     "にほん",      "\xff\xc3"};

/// A few slips of the kinds that a disk or a person makes.
std::string damaged(std::string text, Random& random) {
  const auto somewhere = [&] {
    return static_cast<std::size_t>(random.real(static_cast<double>(text.size())));
  };
  // A cut can empty the text, and then there is no place left to index, so the loop ends early.
  for (int slips = random.whole(1, 4); slips > 0 && !text.empty(); --slips) {
    const std::size_t at = somewhere();
    // The search starts at the random place, so in "down 39 88" a place of 6 finds the 9, and the
    // word 81 turns the line into "down 381 88". With no digit further on, such a slip does
    // nothing.
    const std::size_t digit = text.find_first_of("0123456789", at);
    switch (random.whole(0, 5)) {
      case 0: text[at] = static_cast<char>(random.whole(0, 255)); break;
      case 1: text[at] = text[somewhere()]; break;
      case 2: text.erase(at, random.whole(1, 40)); break;
      case 3: text.insert(at, text.substr(somewhere(), 40)); break;
      default:
        if (digit != std::string::npos) text.replace(digit, 1, pickFrom(kAwkwardWords, random));
    }
  }
  return text;
}

std::string awkwardSave(Random& random) {
  std::istringstream layout(
      "[leveldata] skips skipslot1 level1record level2unlock level2record level1parbeaten "
      "level28record "
      "gemlevel1unlock gemlevel1record extendlevel2unlock "
      "[achievements] coincount unlockedcoincount cga autosave autosavemode littletimer seconds "
      "minutes hours "
      "explosions gemgame tracking farenough "
      "[graphics] mode orientation scanlines [system] screenmode sounds music grid field "
      "[controls] language inputmethod xboard enterboard wpad xkey pov [gamedata] version");
  std::string text;
  // The increment ends the line, so [graphics] stands alone and mode becomes a line such as "mode
  // = 81". A new key needs only its name in the list, after its section.
  for (std::string word; layout >> word; text += '\n') {
    text += word.starts_with('[') ? word : word + " = " + pickFrom(kAwkwardWords, random);
  }
  return text;
}

TEST(Fuzz, NoSaveFileStopsTheGame) {
  // A fixed seed repeats the same damage on each run, so the round and room in the message are
  // enough to find a failure again.
  Random random(3);
  const TemporaryFolder folder;
  for (int round = 0; round < 20 * soakFactor(); ++round) {
    // Must be written before TestGame is made, which is given the folder.
    replaceFile(folder / "kablumers.ini", damaged(awkwardSave(random), random));
    TestGame game(folder.path());
    for (const std::string_view room : kEnumNames<Room::rBuildingRoom>) {
      ASSERT_NO_THROW({
        game.enterRoom(room);
        bash(game, random, 50);
      }) << "round "
         << round << " in " << room;
    }
  }
}

TEST(Fuzz, AStageFileIsPlayableOrRefusedByName) {
  Random random(4);
  const std::string folder = testContent().assetsFolder + "/stages";
  const std::vector<StageId> stages = stagesIn(folder);
  int played = 0;
  for (int round = 0; round < 500 * soakFactor(); ++round) {
    const StageId id = pickFrom(stages, random);
    const std::string text = damaged(readFile(folder + "/" + id.name() + ".stage"), random);
    std::optional<Stage> stage;
    try {
      stage = parseStage(id, text, "damaged.stage");
    } catch (const std::runtime_error& error) {
      // The reader must begin its message with the file name it was given; an exception of an
      // unrelated type is not caught here and fails the test.
      ASSERT_TRUE(std::string_view(error.what()).starts_with("damaged.stage:")) << error.what();
      continue;
    }
    TestGame game;
    game.enterRoom(stageRoom(*stage));
    bash(game, random, 40);
    ++played;
  }
  // Without this, a reader that refused all input would pass.
  EXPECT_GT(played, 0);
}

TEST(Fuzz, AScriptRunsOrIsRefusedByLine) {
  constexpr auto kScript =
      "step 3\nstage normal 2\ndown 39 88\nstep 20\nup 88\ntouch 100 850\nstep\nlift\nstatus\n"
      "counters\ntexts\nsounds\nempty 320 240\ncreate oRedDummy 40 100\ncreate oRedLazerTop 80 16\n"
      "begin 3 0 1 0 0\nstep 15\nlist oSolid\nroom rOptions\necho done # comment\n";
  Random random(5);
  for (int round = 0; round < 500 * soakFactor(); ++round) {
    TestGame game;
    try {
      // A script that runs to its end passes too; only a ScriptError has its words checked.
      drive(game, damaged(kScript, random));
    } catch (const ScriptError& error) {
      ASSERT_TRUE(std::string_view(error.what()).starts_with("script:")) << error.what();
    }
  }
}

}  // namespace
}  // namespace kablumers
