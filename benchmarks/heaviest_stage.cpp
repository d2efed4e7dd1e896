// The real stage whose steps cost the most, played by its solution.

#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

#include "game_content.h"
#include "replay.h"

namespace kablumers {
namespace {

/// Processor time for a step, in the best of a few plays.
double costOf(StageId stage, Graphics graphics) {
  constexpr int kPlays = 3;
  Replay replay(stage, graphics);
  std::clock_t best = std::numeric_limits<std::clock_t>::max();
  for (int play = 0; play < kPlays; ++play) {
    replay.restart();
    const std::clock_t start = std::clock();
    while (!replay.finished()) replay.step();
    best = std::min(best, std::clock() - start);
  }
  return static_cast<double>(best) / static_cast<double>(replay.length());
}

/// Names it in the benchmark's label.
std::optional<StageId> findHeaviest(benchmark::State& state, Graphics graphics) {
  std::optional<StageId> heaviest;
  double highest = 0;
  for (const StageId stage : Replay::solvedStages()) {
    const double cost = costOf(stage, graphics);
    if (cost < highest) continue;
    highest = cost;
    heaviest = stage;
  }
  if (heaviest) {
    state.SetLabel(heaviest->name());
  } else {
    state.SkipWithError("no stage has a solution");
  }
  return heaviest;
}

void stepOrStartOver(benchmark::State& state, Replay& replay) {
  if (replay.finished()) {
    state.PauseTiming();
    replay.restart();
    state.ResumeTiming();
  }
  replay.step();
}

/// With its draw list. It should take under 50 microseconds.
void heaviestStageStep(benchmark::State& state, Graphics graphics) {
  const auto stage = findHeaviest(state, graphics);
  if (!stage) return;
  Replay replay(*stage, graphics);
  for (auto _ : state) stepOrStartOver(state, replay);
}

/// A step, and every pixel of its frame drawn anew. It should take under 4 milliseconds.
void wholeFrame(benchmark::State& state, Graphics graphics, Orientation orientation) {
  const auto stage = findHeaviest(state, graphics);
  if (!stage) return;
  Replay replay(*stage, graphics, orientation);
  Renderer renderer(gameContent());
  bool odd = false;
  for (auto _ : state) {
    stepOrStartOver(state, replay);
    // The renderer keeps nothing of a frame whose backdrop was another.
    DrawList frame = replay.frame();
    frame.backdrop.colour = std::exchange(odd, !odd) ? kWhite : kBlack;
    renderer.draw(frame);
  }
}

/// A step, and only what changed drawn anew, as the window does; in winter the snow changes in
/// every frame, all over the view.
void changedFrame(benchmark::State& state, Graphics graphics) {
  const auto stage = findHeaviest(state, graphics);
  if (!stage) return;
  Replay replay(*stage, graphics);
  Renderer renderer(gameContent());
  for (auto _ : state) {
    stepOrStartOver(state, replay);
    renderer.draw(replay.frame());
  }
}

// The counts are fixed so that the stages are searched once, not in every trial run.
constexpr int kSteps = 20'000;
constexpr int kFrames = 500;

BENCHMARK_CAPTURE(heaviestStageStep, normal, Graphics::normal)
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(heaviestStageStep, winter, Graphics::winter)
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeFrame, portrait, Graphics::winter, Orientation::portrait)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeFrame, landscape, Graphics::winter, Orientation::landscape)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(changedFrame, winter, Graphics::winter)
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);
// In the colours of a palette.
BENCHMARK_CAPTURE(wholeFrame, cga, Graphics::cga, Orientation::portrait)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kablumers
