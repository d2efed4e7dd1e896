#include <benchmark/benchmark.h>

#include "foundation/game.h"
#include "game_content.h"
#include "platform/video/renderer.h"

namespace kablumers {
namespace {

/// The screen on which the game is left standing, so what it costs a frame is what it costs idle.
void titleFrame(benchmark::State& state) {
  Game game(gameContent(), "", 1);
  game.enterRoom(nameOf(Room::rNewTitleScreen));
  Renderer renderer(game.content());
  for (auto _ : state) {
    game.step({});
    renderer.draw(game.drawList());
  }
}
BENCHMARK(titleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kablumers
