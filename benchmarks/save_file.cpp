// What it costs to read the save file at every point of use, with every stage of the game saved.

#include <benchmark/benchmark.h>

#include "foundation/expert_targets.h"
#include "foundation/game.h"
#include "foundation/save/keys.h"
#include "game_content.h"
#include "support/temporary_folder.h"

namespace kablumers {
namespace {

/// Every stage unlocked, cleared and cleared by an expert, as at the end of the game.
void saveEverything(Game& game) {
  IniFile file = game.openSave();
  for (const GameMode mode : {GameMode::normal, GameMode::gem, GameMode::extend}) {
    for (int level = 1; level <= stageCount(mode) + 1; ++level) {
      file.write(save::unlock(mode, level), 1);
      file.write(save::record(mode, level), 20);
      file.write(save::parbeaten(mode, level), 1);
    }
  }
  file.write(save::coincount, 11);
}

/// One opening of the save file for one read.
void saveOpening(benchmark::State& state) {
  const TemporaryFolder folder;
  Game game(gameContent(), folder.path(), 1);
  saveEverything(game);
  for (auto _ : state) benchmark::DoNotOptimize(game.openSave().number(save::coincount));
}
BENCHMARK(saveOpening)->Unit(benchmark::kMicrosecond);

/// With its draw list. The keyboard shop reads the save file as it draws, every step, which makes
/// it the screen that reads the most. It should take under 50 microseconds.
void graphicsShopStep(benchmark::State& state) {
  const TemporaryFolder folder;
  Game game(gameContent(), folder.path(), 1);
  saveEverything(game);
  game.goTo(Room::sGraphicsSelect);
  game.step({});
  for (auto _ : state) game.step({});
}
BENCHMARK(graphicsShopStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kablumers
