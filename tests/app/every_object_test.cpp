/*
 * Creates every registered object type in a bare room, with and without a running stage, and
 * drives it with keys and a tap to show that nothing throws and no artwork stays unresolved.
 */
#include <gtest/gtest.h>

#include "play/stage_start.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

/// A floor of steel, and on it a red and a blue creature if a stage is to run.
void furnish(TestGame& game, bool withController) {
  game.enterEmptyRoom();
  for (int x = 0; x < kPlayArea.width; x += 16) game.create(Kind::oBigSteelBlock, {x, 160});
  if (!withController) return;
  game.create(Kind::oRedDummy, {40, 152});
  game.create(Kind::oBlueDummy, {72, 152});
  beginStage(game, {3, 0, 0, 3, 0});
}

class EveryObject : public testing::TestWithParam<bool> {};

TEST_P(EveryObject, CanBeCreatedSteppedAndDrawnInAStrangeRoom) {
  const auto types = testContent().objects.all();
  ASSERT_FALSE(types.empty());
  for (const ObjectType* type : types) {
    SCOPED_TRACE(type->name);
    // A new game for each type, so that no object left by one can affect the next.
    TestGame game;
    furnish(game, GetParam());
    ASSERT_NO_THROW({
      game.create(type->kind, {160, 120});
      game.run(20);
      for (const int code : {key::right, key::down, int{'C'}, int{'X'}, key::enter})
        game.press(code);
      game.tap({164, 124});
      game.run(40);
    });
    // Unlike the assertion above, a failure here lets the remaining types run.
    EXPECT_EQ(game.artwork().unresolved(), std::vector<std::string>());
  }
}

INSTANTIATE_TEST_SUITE_P(Game, EveryObject, testing::Bool(), [](const auto& run) {
  return run.param ? "WithAStageController" : "Alone";
});

}  // namespace
}  // namespace kablumers
