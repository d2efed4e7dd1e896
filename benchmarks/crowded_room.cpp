// A room far heavier than any stage: 1280 by 960 pixels of the smallest blocks, in the snow.

#include <benchmark/benchmark.h>

#include "game_content.h"
#include "play/creatures/blast.h"
#include "play/stage_start.h"

namespace kablumers {
namespace {

constexpr Size kRoom{1280, 960};
constexpr int kCell = 8;
constexpr int kGround = 16;  ///< Leaves room for a creature and for the snow to settle.
constexpr Point kPad{144, kGround};

void placeTurrets(Game& game) {
  constexpr int kTurrets = 27;
  constexpr Point kFirst{200, 64};
  constexpr Point kPitch{40, 32};
  constexpr std::array kKinds{Kind::oTurretBlasterTop, Kind::oTurretBlasterLeft,
                              Kind::oTurretBlasterBottom, Kind::oTurretBlasterRight};
  for (int turret = 0; turret < kTurrets; ++turret) {
    game.create(kKinds[turret % kKinds.size()], kFirst + kPitch * turret);
  }
}

void enterCrowdedRoom(Game& game) {
  game.global.gamegraphics = Graphics::winter;
  game.enterRoom(RoomSetup::plain("crowded", kRoom, kPlayArea));
  game.create(Kind::oStartingRed, kPad);
  for (int y = kGround; y < kRoom.height; y += kCell) {
    for (int x = 0; x < kRoom.width; x += kCell) game.create(Kind::oImpassableBlock, {x, y});
  }
  placeTurrets(game);
  game.create(Kind::oRedDummy, kPad + Point{8, -8});
  beginStage(game, {1});
}

/// Each blast falls on blocks that are still whole; the first ones fall in view.
Point placeOfBlast(int number) {
  constexpr int kColumns = 3;
  constexpr Point kFirst{48, 64};
  return kFirst + Point{number % kColumns, number / kColumns} * kPinkBlastBox.width;
}

/// With its draw list. It should take under 200 microseconds.
void crowdedRoomStep(benchmark::State& state) {
  constexpr int kSecond = World::kNormalSpeed;
  constexpr int kStepsOfAVisit = 27 * kSecond;
  Game game(gameContent(), "", 1);
  int step = 0;
  for (auto _ : state) {
    if (step == 0) {
      state.PauseTiming();
      enterCrowdedRoom(game);
      state.ResumeTiming();
    }
    if (step % kSecond == 0) game.create(Kind::oKablumionPink, placeOfBlast(step / kSecond));
    game.step({});
    step = (step + 1) % kStepsOfAVisit;
  }
}
BENCHMARK(crowdedRoomStep)->Unit(benchmark::kMicrosecond);

/// From the end of the same room to the first draw list. It should take under 10 milliseconds.
void crowdedRoomStart(benchmark::State& state) {
  Game game(gameContent(), "", 1);
  for (auto _ : state) {
    enterCrowdedRoom(game);
    game.step({});
  }
}
BENCHMARK(crowdedRoomStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kablumers
