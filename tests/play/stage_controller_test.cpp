/*
 * Pins down in which step a creature gets control, what a request does to its colour's count, and
 * when a stage fails or is left. Globals are set first, because begin() and play() start the stage
 * under them; each test then disturbs the yard and runs it step by step. Two pieces of state link
 * the tests: chargeit, which holds the pending request, and switcher, which marks the waiting
 * creature that is to take control.
 */
#include "foundation/save/keys.h"
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

TEST(StageController, TheFirstCreatureIsPickedInStep13OrInStep5WithAViewAtTheOrigin) {
  for (const auto& [orientation, step] :
       {std::pair{Orientation::portrait, 13}, {Orientation::landscape, 5}}) {
    Yard yard;
    yard.global.orientation = orientation;
    yard.begin({0, 0, 1, 1, 0});
    // The count ends in the step that sets the flag, while the dummy that the lambda dereferences
    // still exists; one step later the active creature is there.
    EXPECT_EQ(yard.stepsUntil([&] { return yard.first<WaitingCreature>(oBlueDummy)->switcher; }),
              step);
    EXPECT_EQ(yard.stepsUntilThereIs(oBluePlayer), 1);
    EXPECT_FALSE(yard.first<WaitingCreature>(oGreenDummy)->switcher);
  }
}

// A request takes one off the count, and a creature is made only if something is left: 3 becomes 2
// and gives one, 1 becomes 0 and gives none, 0 stays 0. When none is left, only a request for an
// active creature hands control on.
TEST(StageController, ServesARequestByWhatIsLeftOfItsColour) {
  struct Case {
    bool waiting;
    int count;
    int countAfter;
    std::optional<Kind> made;
    bool handsOver;
  };
  for (const Case& test : {Case{false, 3, 2, oBluePlayer, false},
                           {false, 1, 0, {}, true},
                           {false, 0, 0, {}, true},
                           {true, 3, 2, oBlueDummy, false},
                           {true, 1, 0, {}, false},
                           {true, 0, 0, {}, false}}) {
    SCOPED_TRACE(testing::Message() << "waiting " << test.waiting << ", count " << test.count);
    Yard yard;
    yard.begin({1, 0, 1, test.count, 0});
    // With the placed creatures gone, a blue one found at the start can only come from the
    // request.
    for (Instance* placed : yard.all(oBlueDummy)) placed->destroy();
    requestCreature(yard, {blue, test.waiting});
    yard.run();
    EXPECT_EQ(yard.controller().counter(blue), test.countAfter);
    for (const Kind kind : {oBluePlayer, oBlueDummy}) {
      EXPECT_EQ(yard.positionsOf(kind), test.made == kind ? Points{Yard::startOf(blue)} : Points{});
    }
    // After blue the cycle comes to red before green.
    EXPECT_EQ(yard.first<WaitingCreature>(oRedDummy)->switcher, test.handsOver);
    EXPECT_FALSE(yard.first<WaitingCreature>(oGreenDummy)->switcher);
  }
}

TEST(StageController, ALaterRequestTakesTheSlotAndTheLostOneIsMadeGoodAfter12Steps) {
  Yard yard;
  yard.play({3, 0, 0, 3, 0});
  yard.create(oSpike, yard.first(oRealPlayer)->position() - Point{8, 8});
  yard.run();
  ASSERT_EQ(yard.controller().chargeit, CreatureRequest{red});
  // Overwrites red's request before a step can serve it. Both counts still end at 2, so the lost
  // request cost red nothing extra.
  requestCreature(yard, {blue, true});
  EXPECT_EQ(yard.stepsUntilThereIs(oRealPlayer), 12 + 1);
  EXPECT_EQ(yard.controller().counters(), (ByColour<int>{2, 0, 0, 2, 0}));
}

TEST(StageController, OnlyRedAndPinkWaitAgainWhenTheirFallbackRequestIsLost) {
  for (const auto& [colour, steps] : {std::pair{red, 12}, {pink, 12}, {green, 1}, {blue, 1}}) {
    Yard yard;
    ByColour<int> counts{};
    counts[indexOf(colour)] = 3;
    yard.begin(counts);
    yard.first(oDummyParent)->destroy();
    const auto asked = [&] { return yard.controller().chargeit.has_value(); };
    EXPECT_EQ(yard.stepsUntil(asked), 12);
    // Dropped before the next step could serve it, so the controller has to ask again by itself.
    yard.controller().chargeit.reset();
    EXPECT_EQ(yard.stepsUntil(asked), steps);
  }
}

TEST(StageController, AWaitingCreatureGetsControlInThe37thStepWithoutAnActiveOne) {
  Yard yard;
  yard.play({1, 0, 1, 0, 0});
  yard.run();
  // Red waits again, as after a switch to a creature that then died.
  yard.first(oRealPlayer)->destroy();
  const WaitingCreature& waiting = yard.waiting(red, Yard::startOf(red));
  EXPECT_EQ(yard.stepsUntil([&] { return waiting.switcher; }), 37);
}

TEST(StageController, OnlyABlueCreatureThatDiesAboutToTakeControlPassesItOn) {
  for (const auto& [colour, passesOn] : {std::pair{blue, true}, {green, false}}) {
    Yard yard;
    yard.play({1, 0, 3, 3, 0});
    auto& creature = *yard.first<WaitingCreature>(kindsOf(colour).waiting);
    creature.moveTo({280, 100});
    // Set in mid-air, where the creature can't take control yet, so the spike kills one that is
    // chosen but not yet replaced. Both counts drop from 3 to 2, but only blue's successor is
    // active.
    creature.switcher = true;
    yard.create(oSpike, {272, 96});
    yard.run(2);
    EXPECT_EQ(yard.controller().counter(colour), 2);
    EXPECT_EQ(yard.positionsOf(kindsOf(colour).active),
              passesOn ? Points{Yard::startOf(colour)} : Points{});
  }
}

TEST(StageController, TheStageFailsOnceWhenTheLastCreatureIsSpent) {
  Yard yard;
  yard.play({0, 0, 0, 1, 0});
  yard.hold({kBlockKey}, 1);
  EXPECT_EQ(yard.stepsUntilThereIs(oLevelEnd), 1);
  yard.run(3);
  EXPECT_EQ(yard.count(oLevelEnd), 1);
}

TEST(StageController, OnlyNormalStagesAfterTheFirstAreContinuePoints) {
  for (const auto& [mode, level, saved] :
       {std::tuple{GameMode::normal, 1, 0}, {GameMode::normal, 2, 2}, {GameMode::gem, 2, 0}}) {
    Yard yard;
    yard.global.gamemode = mode;
    yard.global.level = level;
    yard.begin({1});
    EXPECT_EQ(yard.openSave().number(save::autosave), saved);
  }
}

TEST(StageController, BackspaceLeavesForTheStageListUnlessAPadIsConnected) {
  Yard yard;
  yard.global.gamemode = GameMode::extend;
  yard.begin({1});
  yard.hands.setPad(2, {.connected = true});
  yard.press(key::backspace);
  EXPECT_TRUE(yard.exists(oKablumerGameController));
  yard.hands.setPad(2, {});
  yard.hold({key::backspace}, 1);
  EXPECT_TRUE(yard.isIn(Room::rKablumersExtendMenu));

  Yard practice;
  practice.global.gamemode = GameMode::practice;
  practice.begin({1});
  practice.press(key::backspace);
  EXPECT_TRUE(practice.exists(oKablumerGameController)) << "practice has no stage list";
}

TEST(StageController, TheHudHasASlotForEachColourThatTheStageGives) {
  Yard yard;
  yard.global.level = 17;
  yard.begin({8, 0, 0, 3, 0});
  yard.run();
  // Slots are packed 36 px apart, each number 28 px right of its icon: red at 12 and 40, blue at
  // 48 and 76. Colours with a count of 0 take no room.
  for (const auto& [what, at] : {std::pair{"sCircleIndicator", Point{12, 12}},
                                 {"8", {40, 16}},
                                 {"sSquareIndicator", {48, 12}},
                                 {"3", {76, 16}},
                                 {"17", {304, 16}}}) {
    ASSERT_TRUE(yard.drawn(what)) << what;
    EXPECT_EQ(yard.drawn(what)->at, at) << what;
  }
  EXPECT_FALSE(yard.drawn("sTriangleIndicator"));

  yard.create(oCinemaObject);
  yard.run();
  EXPECT_TRUE(yard.texts().empty());
}

}  // namespace
}  // namespace kablumers
