/*
 * Checks the room between two stages, which shows the stage's card, fits the graphics to the game
 * mode and goes on to the room that mode and level call for. Flags pending in the globals each put
 * a page before the card, and a page stays until a new press or tap clears its flag. The tests set
 * the globals, enter the room and count steps. A test's cases share one game, so each case sets
 * again what it depends on.
 */
#include "flow/notices/coin_notices.h"
#include "flow_fixture.h"

namespace kablumers {
namespace {

using Dispatch = FlowTest;
using Notices = FlowTest;

TEST_F(Dispatch, ShowsTheCardFor21StepsAndGoesWhereTheTableSays) {
  struct Case {
    GameMode mode;
    int level;
    std::vector<std::string> card;
    std::string room;
  };
  // Levels 81, 13 and 9 lead to the ending of their mode without a card. A level beyond that or
  // below the first still gets its card, but then leads to the title screen.
  for (const auto& [mode, level, card, room] :
       {Case{GameMode::normal, 1, {"STAGE 1"}, "rLevel1"},
        Case{GameMode::practice, 1, {"STAGE 1"}, "rLevel1"},
        Case{GameMode::normal, 81, {}, "rGameEndingRoom"}, Case{GameMode::gem, 13, {}, "rEndGems"},
        Case{GameMode::extend, 9, {}, "rExtendEndRoom"},
        Case{GameMode::normal, 82, {"STAGE 82"}, "rNewTitleScreen"},
        Case{GameMode::gem, -4, {"GEM STAGE -4"}, "rNewTitleScreen"}}) {
    enterChangeRoom(mode, level);
    EXPECT_EQ(game.runUntilRoomChanges(), 21);
    EXPECT_EQ(game.texts(), card);
    EXPECT_EQ(game.room().name, room);
  }
  // The mode is kept as a word, so it can hold one that names no mode. The game must still find a
  // way out of the room.
  game.global.gamemode = Word<GameMode>("damaged");
  game.enter(Room::rChangeRoom);
  game.run(21);
  EXPECT_TRUE(game.isIn(Room::rNewTitleScreen));
}

TEST_F(Dispatch, FitsTheGraphicsModeToTheGameMode) {
  // All of these levels lead to endings, so the graphics are fitted even where no stage follows.
  for (const auto& [mode, level, before, after] :
       {std::tuple{GameMode::normal, 81, Graphics::neon, Graphics::neon},
        {GameMode::gem, 13, Graphics::neon, Graphics::normal},
        {GameMode::gem, 13, Graphics::winter, Graphics::winter},
        {GameMode::extend, 9, Graphics::winter, Graphics::bit16}}) {
    game.global.gamegraphics = before;
    enterChangeRoom(mode, level);
    game.runUntilRoomChanges();
    EXPECT_EQ(game.global.gamegraphics.value(), after);
  }
}

TEST_F(Notices, EachPendingFlagGetsItsPageAndThenTheCardHasItsFullTime) {
  const std::string clears = "GOT RED COIN:#0 STAGES CLEARED";
  const std::string experts = "GOT RED COIN:#0 EXPERT CLEARS";
  const std::string gems = "GOT RED COIN:#KABLUMERS GEMS CLEARED";
  struct Case {
    std::vector<bool Globals::*> flags;
    std::vector<std::string> pages;
  };
  // The pages come in a fixed order: clears, expert clears, gems and then the opened mode.
  for (const auto& [flags, pages] :
       {Case{{&Globals::coinflagforgems}, {gems}},
        Case{{&Globals::coinflagforpar, &Globals::accessgems}, {experts, "YOU CAN NOW PLAY"}},
        Case{{&Globals::coinflagforclear, &Globals::coinflagforpar, &Globals::coinflagforgems},
             {clears, experts, gems}}}) {
    for (const auto flag : flags) game.global.*flag = true;
    enterChangeRoom(GameMode::normal, 1);
    game.run();
    for (const std::string& page : pages) {
      game.run();
      EXPECT_TRUE(game.isPlaying(Effect::sndCoin));
      // After 60 steps the sound is over but the page is still there, because only a press ends
      // it.
      game.run(60);
      EXPECT_FALSE(game.isPlaying(Effect::sndCoin));
      EXPECT_TRUE(game.drawn(page)) << page;
      game.press(kJump);
      // The step that takes the press draws no text, and the next page or the card follows one
      // step later.
      EXPECT_TRUE(game.texts().empty());
      game.run();
    }
    EXPECT_TRUE(game.drawn("STAGE 1"));
    EXPECT_FALSE(anyNoticePending(game.global));
    // The card still has all of its 21 steps, so the time spent on the pages does not count
    // against it.
    EXPECT_EQ(game.runUntilRoomChanges(), 21);
  }
}

TEST_F(Notices, ATapTurnsThePageInBothOrientationsButAHeldKeyDoesNot) {
  for (const auto& [orientation, place] :
       {std::pair{Orientation::portrait, Point{600, 500}},
        {Orientation::landscape, Point{310, 230}},
        // The middle of the card, which stands where a landscape stage shows its view.
        {Orientation::landscape, Point{400, 592}}}) {
    game.global.orientation = orientation;
    game.global.accessgems = true;
    // The key is down before the room is entered, so it is held and never newly pressed there. The
    // flag must therefore outlast these steps.
    game.down(kJump);
    enterChangeRoom(GameMode::normal, 1);
    game.run(5);
    game.up(kJump);
    game.run();
    EXPECT_TRUE(game.global.accessgems);
    game.tap(place);
    EXPECT_FALSE(game.global.accessgems);
  }
}

TEST_F(Notices, OnlyTheFirstCoinOfAKindIsExplained) {
  // 16 expert clears earn the first coin, whose page has a second text explaining it. At 32 it is
  // the second coin, and the explanation is left out.
  for (const auto& [cleared, texts] : {std::pair{16, 2}, {32, 1}}) {
    for (int level = 1; level <= cleared; ++level) {
      game.openSave().write(save::parbeaten(GameMode::normal, level), 1);
    }
    game.global.coinflagforpar = true;
    enterChangeRoom(GameMode::normal, 1);
    game.run();
    EXPECT_EQ(game.texts().size(), texts);
  }
}

TEST_F(Notices, TheUpdateNoticePaysWhatIsOwedAndAnnouncesTheGemMode) {
  game.global.newcoinset = game.global.accessgems = true;
  // Two coins are owed here. One step in the room must pay them into the save and clear the flag,
  // so that they are not paid again.
  game.global.newestcoincountever = 2;
  game.global.newcoinparlevelcount = 32;
  game.enter(Room::rNewCoinAward);
  game.run();
  EXPECT_FALSE(game.global.newcoinset);
  EXPECT_EQ(game.openSave().whole(save::coincount), 2);
  EXPECT_TRUE(
      game.drawn("THANKS FOR UPDATING!##YOU RECEIVED 2 NEW COINS#FOR ACHIEVING 32 EXPERT CLEARS"));
  game.tap(kPlayAreaCentre);
  EXPECT_EQ(stepsUntilDrawn("YOU CAN NOW PLAY"), 2);
  game.down(key::enter);
  // No card follows these pages, so the press leaves the room in the same step.
  EXPECT_EQ(game.runUntilRoomChanges(), 1);
}

}  // namespace
}  // namespace kablumers
