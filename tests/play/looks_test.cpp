/*
 * Checks which pictures creatures and action fields show for a given colour, pose, graphics mode
 * and field style, and when an active creature changes its picture. The last test is a sweep: in
 * every graphics mode it makes showEverything ask for as many pictures as it can, then expects the
 * artwork to report no name that it could not resolve.
 */
#include "foundation/save/keys.h"
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

using enum Graphics;

TEST(Looks, CreaturePicturesAreNamedByRuleWithAFewExceptions) {
  using enum Pose;
  struct Case {
    CreatureColour colour;
    Pose pose;
    Graphics mode;
    std::optional<std::string> picture;
  };
  // Some rows depart from the plain pattern of colour, pose, facing and mode: nsx ends in MSX, a
  // green idle pose in cga borrows the Still picture, and deep blue uses the blue name with Deep
  // before the 16. An empty picture means that the combination has none, so callers must test the
  // result before using it.
  for (const Case& test : {Case{blue, walk, nsx, "sBluePlayerWalkLeftMSX"},
                           {red, idle, normal, "sRedKablumerIdleLeft"},
                           {green, idle, dungeon, "sGreenPlayerIdleLeftDungeon"},
                           {green, idle, cga, "sGreenPlayerStillLeftCGA"},
                           {pink, jump, winter, "sTamselJumpLetWinter"},
                           {pink, idle, bit16, "sPinkPlayerIdleLeft16"},
                           {pink, idle, grass, "sTamselIdleLeft16"},
                           {deepBlue, walk, bit16, "sBluePlayerWalkLeftDeep16"},
                           {deepBlue, walk, bit1, {}},
                           {red, still, other, {}}}) {
    EXPECT_EQ(creaturePicture(test.colour, test.pose, Facing::left, test.mode), test.picture);
  }
}

TEST(Looks, AnActiveCreatureShowsWhatItDoes) {
  Yard yard;
  const ActiveCreature& creature = yard.ready(blue, 100);
  const auto idling = [&] { return creature.pictureName() == "sBlueKablumerIdleRight"; };
  EXPECT_EQ(creature.pictureName(), "sBluePlayerStillRight");
  // The steps of the start gate count towards the 272, and ready() has already run them. After
  // that, idling lasts 120 steps and standing 240, in turn.
  EXPECT_EQ(yard.stepsUntil(idling), 272 - kStartGateSteps);
  EXPECT_EQ(yard.stepsUntil(std::not_fn(idling)), 120);
  EXPECT_EQ(yard.stepsUntil(idling), 240);
  yard.hold({key::left}, 1);
  EXPECT_EQ(creature.pictureName(), "sBluePlayerWalkLeft");
  yard.hold({kJumpKey}, 1);
  EXPECT_EQ(creature.pictureName(), "sBluePlayerJumpLeft");
}

TEST(Looks, Numpad0TurnsTheCreaturesThatHaveSuchPicturesTo1Bit) {
  Yard yard;
  yard.global.gamegraphics = bit16;
  yard.play({1, 1});
  yard.press(key::numpad(0));
  EXPECT_EQ(yard.first(oRealPlayer)->pictureName(), "sTamselStillRight1Bit");
  // Only the active creature changes; the waiting one keeps its 16 picture.
  EXPECT_EQ(yard.first(oPinkDummy)->pictureName(), "sPinkPlayerStillRight16");
}

TEST(Looks, TheActionFieldGoesByModeAndStyle) {
  using enum FieldStyle;
  struct Case {
    CreatureColour colour;
    Graphics mode;
    FieldStyle style;
    std::string_view shown;
  };
  for (const Case& test : {Case{red, normal, squares, "sSquares"},
                           {red, normal, dots, "sSquaresCGA"},
                           {red, neon, dots, "sSquaresNeon"},
                           {red, normal, off, ""},
                           {green, grass, squares, ""},
                           {pink, grass, squares, "sPinkSquares"},
                           {blue, bit1, squares, "sBlueBlockOutlineCGA"},
                           {deepBlue, bit1, squares, "sDeepBlueBlockOutline"}}) {
    Yard yard;
    yard.global.gamegraphics = test.mode;
    yard.global.field = test.style;
    yard.ready(test.colour, 100);
    const Instance& field = *yard.first(kindsOf(test.colour).field);
    // A hidden field is compared as an empty name, which is what the rows for the off style and
    // for green in grass expect.
    EXPECT_EQ(field.visible ? field.pictureName() : "", test.shown);
  }
}

/// Asks for the pictures of every pose, piece and particle of stage play.
void showEverything(Yard& yard) {
  const Graphics mode = yard.global.gamegraphics;
  for (const CreatureColour colour : kColourCycle) {
    yard.artwork().picture(deathBurstPicture(colour, mode));
    for (const Pose pose : {Pose::still, Pose::walk, Pose::jump, Pose::idle}) {
      for (const Facing facing : {Facing::left, Facing::right}) {
        if (const auto name = creaturePicture(colour, pose, facing, mode))
          yard.artwork().picture(*name);
      }
    }
  }
  yard.openSave().write(save::record(GameMode::normal, 28), 1);
  yard.begin({9, 9, 9, 9, 9});
  // This relies on the order of Kind: a kind declared outside the range from oRealPlayer to
  // oSnowflake is not created here.
  for (auto kind = indexOf(oRealPlayer); kind <= indexOf(oSnowflake); ++kind) {
    // The pieces stand in rows of 13, 24 px apart and 16 px down. Kind 30, for example, goes to
    // column 4 and row 2, at (96, 32).
    const int place = static_cast<int>(kind);
    yard.create(static_cast<Kind>(kind), {place % 13 * 24, place / 13 * 16});
  }
  for (const Kind button : {oRedButton, oBlueButton}) yard.create(button, Yard::startOf(blue));
  yard.create(oImpassableBlock, {600, 96});
  yard.create(oKablumion, {600, 96});
  // Pictures that come up only in the course of play, such as those of the blast on the step at x
  // 600, need these steps to be asked for.
  yard.run(100);
}

TEST(Looks, EveryPictureOfEveryModeExists) {
  for (const GameMode gameMode : {GameMode::normal, GameMode::gem}) {
    for (const std::string_view mode : kWords<Graphics>) {
      // The room must be wide enough for the pieces at x 600, well clear of the rows.
      Yard yard({640, 240});
      yard.global.gamemode = gameMode;
      yard.global.gamegraphics = Word<Graphics>(mode);
      showEverything(yard);
      EXPECT_EQ(yard.artwork().unresolved(), std::vector<std::string>()) << mode;
    }
  }
}

}  // namespace
}  // namespace kablumers
