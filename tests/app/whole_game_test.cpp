/*
 * Plays the game from the title to the last purchase with taps and keys, and then reads the save
 * to see what it earned. The order of the long test matters: the normal stages come first, then
 * the gems, the secrets in the normal stages, the extended stages that the portal leads to, and
 * last the shop that spends the coins. A shorter test closes the game in between and continues it.
 */
#include <gtest/gtest.h>

#include "foundation/expert_targets.h"
#include "foundation/save/progress.h"
#include "frontend/graphics_modes.h"
#include "player.h"
#include "support/solutions.h"
#include "support/temporary_folder.h"

namespace kablumers {
namespace {

void clearMode(Player& player, GameMode mode) {
  for (int number = 1; number <= stageCount(mode); ++number) player.clear({mode, number});
}

/// A secret's script enters its stage by a command; a player has to come by the stage list.
void seekSecret(Player& player, const std::string& name) {
  const std::string script = solutionScript(name);
  const std::string entry = "stage normal ";
  // Takes the text after the last entry command. If it goes on with 12 and a line of moves, 12
  // becomes the stage number and the moves stay in the stream for the drive below.
  std::istringstream rest(script.substr(script.rfind(entry) + entry.size()));
  int number = 0;
  rest >> number;

  player.waitFor(Room::rNewLevelSelect);
  player.pickFromList(number);
  player.arriveAt({GameMode::normal, number});
  drive(player, std::string(std::istreambuf_iterator(rest), {}));
}

void buyAndWearEveryMode(Player& player) {
  for (const GraphicsMode& look : kGraphicsModes) {
    // A look that costs something takes one tap to buy and another to wear, a free one only the
    // second.
    if (look.cost > 0) player.tap(look.cell);
    player.tap(look.cell);
    EXPECT_EQ(player.global.gamegraphics.spelling(), wordFor(look.mode));
  }
}

std::vector<std::string> noticesOfAPerfectGame() {
  std::vector<std::string> notices;
  // Five thresholds with two coins each make ten notices. The one at 48 and the gems bring the
  // list to twelve, in the order in which the player meets them.
  for (const std::string count : {"16", "32", "48", "64", "80"}) {
    if (count == "48") notices.emplace_back("YOU CAN NOW PLAY");
    notices.push_back("GOT RED COIN:#" + count + " STAGES CLEARED");
    notices.push_back("GOT RED COIN:#" + count + " EXPERT CLEARS");
  }
  notices.emplace_back("GOT RED COIN:#KABLUMERS GEMS CLEARED");
  return notices;
}

int expertClears(const IniFile& file) {
  int count = 0;
  for (const GameMode mode : {GameMode::normal, GameMode::gem, GameMode::extend}) {
    for (int number = 1; number <= stageCount(mode); ++number) {
      if (StageProgress::read(file, mode, number).parbeaten) ++count;
    }
  }
  return count;
}

TEST(WholeGame, ContinuesAfterARestartWhereItWasLeft) {
  // The folder outlives both players. The inner scope ends the first one before the second opens
  // the same save.
  const TemporaryFolder folder;
  {
    Player first(folder.path());
    first.choose(Kind::oNewGameButton);
    for (int number = 1; number <= 4; ++number) first.clear({GameMode::normal, number});
    // The fifth stage is reached but not played, so the restart must lead there while only four
    // clears are counted.
    first.arriveAt({GameMode::normal, 5});
  }
  Player second(folder.path());
  second.choose(Kind::oContinueButton);
  second.arriveAt({GameMode::normal, 5});
  EXPECT_EQ(expertClears(second.openSave()), 4);
}

TEST(WholeGame, YieldsEverythingToTapsAndKeysAlone) {
  const TemporaryFolder folder;
  Player player(folder.path());

  player.choose(Kind::oNewGameButton);
  clearMode(player, GameMode::normal);
  player.watchEnding(Room::rGameEndingRoom);

  player.choose(Kind::oKablumersGemsButton);
  player.pickFromList(1);
  clearMode(player, GameMode::gem);
  player.watchEnding(Room::rEndGems);

  player.choose(Kind::oStageSelectButton);
  for (const char* disk : {"disk-red", "disk-blue", "disk-green", "disk-black"}) {
    seekSecret(player, disk);
    // Leaves the stage so that the next search finds the stage list it waits for.
    player.press(key::backspace);
  }
  EXPECT_TRUE(save::secret7983.isSet(player.openSave())) << "before the portal sets it too";
  seekSecret(player, "portal");
  clearMode(player, GameMode::extend);
  player.watchEnding(Room::rExtendEndRoom);
  player.waitFor(Room::rKablumersExtendMenu);
  player.press(key::backspace);

  player.choose(Kind::oGraphicsButton);
  buyAndWearEveryMode(player);
  EXPECT_EQ(player.notices, noticesOfAPerfectGame());
  EXPECT_EQ(player.artwork().unresolved(), std::vector<std::string>());

  TestGame relaunched(folder.path());
  const IniFile file = relaunched.openSave();
  // Counts the normal, gem and extended stages together, each cleared as an expert.
  EXPECT_EQ(expertClears(file), 100);
  // Eleven of the twelve notices announce a coin. One coin is left over once every look has been
  // bought.
  EXPECT_EQ(file.whole(save::unlockedcoincount), 11);
  EXPECT_EQ(file.whole(save::coincount), 1);
  for (const GraphicsMode& look : kGraphicsModes) {
    EXPECT_TRUE(look.offered(file) && look.owned(file)) << wordFor(look.mode);
  }
}

}  // namespace
}  // namespace kablumers
