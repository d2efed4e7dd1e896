/*
 * Builds a room from a stage description and checks that a piece's settings reach the created
 * objects, while settings left out keep the object's own defaults.
 */
#include "flow/stages/stage_room.h"

#include <gtest/gtest.h>

#include "play/hazards/crawler.h"
#include "play/hazards/turret.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

TEST(StageRoom, TurretsAndCrawlersTakeWhatTheStageSetsAndKeepTheRest) {
  TestGame game;
  game.enterRoom(stageRoom(
      {.size = kPlayArea,
       .pieces = {{.kind = Kind::oTurretBlasterTop, .turret = {.interval = 50, .zyvel = 6}},
                  {.kind = Kind::oTurretBlasterLeft, .turret = {.timer = 3, .zxvel = -6}},
                  {.kind = Kind::oFizzlet, .startsLeft = true}}}));
  const auto settingsOf = [&](Kind kind) {
    const Turret& turret = *game.first<Turret>(kind);
    return std::array{turret.interval, turret.timer, turret.zxvel, turret.zyvel};
  };
  // The values are interval, timer, zxvel and zyvel. Here 50 and 6 come from the stage and 36 and
  // 0 from the turret; below, 3 and -6 are set and 24 and 0 are kept.
  EXPECT_EQ(settingsOf(Kind::oTurretBlasterTop), (std::array{50, 36, 0, 6}));
  EXPECT_EQ(settingsOf(Kind::oTurretBlasterLeft), (std::array{24, 3, -6, 0}));
  EXPECT_EQ(game.first<Crawler>(Kind::oFizzlet)->godir, Crawler::State::leftabove);
}

}  // namespace
}  // namespace kablumers
