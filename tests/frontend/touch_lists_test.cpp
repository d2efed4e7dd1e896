/*
 * Checks the touch stage lists: selecting and starting, scrolling, the frame around the opening,
 * and the look of the buttons. The NormalList fixture stores unlocks and the selected level before
 * it enters the room, because the list opens on that level. Buttons are then found by stage number
 * and tapped where they lie, and the view's top serves as the scroll position. The two short lists
 * share one table-driven test.
 */
#include "frontend/touch/list_layout.h"
#include "support/touch_game.h"

namespace kablumers {
namespace {

using listLayout::kOpening;

class NormalList : public testing::Test {
 protected:
  void open(int selected, int unlocked = 80) {
    for (int level = 1; level <= unlocked; ++level) {
      game.store(save::unlock(GameMode::normal, level), 1);
    }
    game.global.level = selected;
    game.enter(Room::rNewLevelSelect);
    game.run();
  }

  // Relies on the buttons standing in stage order: stage 1 is at index 0.
  Instance& button(int level) { return *game.all(Kind::oStandardStageButton).at(level - 1); }
  void tapStage(int level) { game.tap(game.centreOf(button(level))); }
  int scroll() { return game.frameView().region.top; }
  bool clearOfFrame(int level) {
    // Button boxes are in room coordinates, so the scroll is taken off to compare them with the
    // opening on the screen. Joining the two boxes gives back the opening only if the button lies
    // wholly inside it.
    const Box shown = button(level).box() + Point{0, -scroll()};
    return kOpening.joined(shown) == kOpening;
  }

  /// Drags along the left margin and lets the view come to rest.
  void drag(int fromY, int toY) {
    for (const int y : {fromY, toY}) {
      game.hands.touch(0, {10, y});
      // The finger rests three steps at each height, so the list sees both ends of the movement.
      game.run(3);
    }
    game.hands.lift(0);
    game.run(80);
  }

  TouchGame game;
};

TEST_F(NormalList, OneTapSelectsAndASecondStarts) {
  open(1, 3);
  tapStage(9);
  EXPECT_EQ(game.global.level, 1) << "a locked stage was selected";
  tapStage(3);
  EXPECT_EQ(game.global.level, 3);
  EXPECT_FALSE(game.global.menulock);

  tapStage(3);
  ASSERT_TRUE(game.drawn("sSmallWhiteButton"));
  EXPECT_EQ(game.drawn("sSmallWhiteButton")->at, button(3).position());
  tapStage(2);
  EXPECT_EQ(game.global.level, 3) << "the menu was not locked";
  // A start takes 41 steps. The starting tap and the refused tap on stage 2 took two each, which
  // leaves 37.
  EXPECT_EQ(game.runUntilRoomChanges(), 41 - 4);
  EXPECT_TRUE(game.isIn(Room::rChangeRoom));
}

TEST_F(NormalList, BackspaceCallsOffAStart) {
  open(1);
  tapStage(1);
  game.press(key::backspace);
  EXPECT_TRUE(game.isIn(Room::rNewTitleScreen));
  EXPECT_FALSE(game.global.menulock);
}

TEST_F(NormalList, BackspaceComesTooLateInTheStepThatTheSlideEnds) {
  open(1);
  tapStage(1);
  // The tap took two steps and this makes 40, so the backspace falls into step 41, the one that
  // changes the room.
  game.run(41 - 3);
  game.press(key::backspace);
  EXPECT_TRUE(game.isIn(Room::rChangeRoom));
}

TEST_F(NormalList, ShowsTheRowThatTheRecordsHaveEarned) {
  // Only stages 1 to 4 are stored as unlocked. The three records among them are what opens stage
  // 8, while 9 stays black.
  for (const int level : {1, 2, 4}) game.store(save::record(GameMode::normal, level), 1);
  open(1, 4);
  EXPECT_EQ(button(8).pictureName(), "sRedStageButton");
  EXPECT_EQ(button(9).pictureName(), "sBlackStageButton");
}

TEST_F(NormalList, OpensOnTheSelectedStage) {
  for (int level = 1; level <= 80; ++level) {
    open(level);
    EXPECT_TRUE(clearOfFrame(level)) << level;
  }
}

TEST_F(NormalList, ATapScrollsNothing) {
  for (const int selected : {1, 40}) {
    open(selected);
    const int before = scroll();
    for (const int y : {20, 240, 324, 640, 1090, 1260}) {
      // A drag that ends where it began is a tap, tried here at heights from the top to the bottom
      // of the screen.
      drag(y, y);
      EXPECT_EQ(scroll(), before) << y;
    }
  }
}

TEST_F(NormalList, ADragScrollsHalfAsFarAgainAndReachesBothEnds) {
  open(1);
  // The list moves by one and a half times the finger's way: 200 up gives 300, and 100 down takes
  // 150 off again.
  drag(500, 300);
  EXPECT_EQ(scroll(), 300);
  drag(900, 1000);
  EXPECT_EQ(scroll(), 150);
  // Two drags of 700 ask for 2100 more, so the view has to stop with the last stage in the
  // opening.
  for (int i = 0; i < 2; ++i) drag(1000, 300);
  EXPECT_TRUE(clearOfFrame(80));
  for (int i = 0; i < 2; ++i) drag(250, 1000);
  EXPECT_EQ(scroll(), 0);
  EXPECT_EQ(game.first(Kind::oNewLevelTouch)->y(), 360);
}

TEST_F(NormalList, TheFrameShieldsTheButtonsUnderIt) {
  open(1);
  // Without this the tap might hit a button in plain view and prove nothing about the frame.
  ASSERT_FALSE(clearOfFrame(33));
  tapStage(33);
  EXPECT_EQ(game.global.level, 1);
}

TEST(ShortLists, ShowTheProgressOfTheirOwnMode) {
  struct Case {
    Room room;
    GameMode mode;
    Kind button;
    std::size_t stages;
    std::string_view beaten;
  };
  for (const Case& list : {Case{Room::rKablumersGemsMenu, GameMode::gem, Kind::oGemStageButton, 12,
                                "sGreenStageButton"},
                           Case{Room::rKablumersExtendMenu, GameMode::extend,
                                Kind::oExtendStageButton, 8, "sPinkStageButton"}}) {
    TouchGame game;
    // The three sets overlap in part to separate the cases. Stage 1 is only unlocked, 2 has a
    // record, 4 has par without a record, and 6 has both but is not unlocked.
    for (const int level : {1, 2, 3, 4, 5}) game.store(save::unlock(list.mode, level), 1);
    for (const int level : {2, 3, 5, 6}) game.store(save::record(list.mode, level), 2);
    for (const int level : {3, 4, 6}) game.store(save::parbeaten(list.mode, level), 1);
    game.enter(list.room);
    game.run();

    const auto buttons = game.all(list.button);
    ASSERT_EQ(buttons.size(), list.stages);
    const auto look = [&](int level) {
      return std::pair{buttons[level - 1]->pictureName(), buttons[level - 1]->frame};
    };
    EXPECT_EQ(look(1).first, "sPurpleStageButton");
    EXPECT_EQ(look(2), std::pair(list.beaten, 0.0));
    EXPECT_EQ(look(4), std::pair(list.beaten, 1.0));
    EXPECT_EQ(look(6).first, "sBlackStageButton");

    const auto texts = game.texts();
    // The totals leave out the locked stage 6: records on 2, 3 and 5 make 3, par on 3 and 4 makes
    // 2.
    EXPECT_EQ(std::vector(texts.end() - 2, texts.end()), (std::vector<std::string>{"3", "2"}));

    game.tapOn(list.button);
    game.runUntilRoomChanges();
    EXPECT_TRUE(game.isIn(Room::rChangeRoom));
    EXPECT_EQ(game.global.gamemode, list.mode);
  }
}

}  // namespace
}  // namespace kablumers
