/*
 * Replays a stage's recorded keys through the driver. The script is cut once into chunks that each
 * end in one step command, and restart() enters the stage and rewinds to the first chunk.
 */
#include "replay.h"

#include <fmt/format.h>

#include <fstream>

#include "flow/stages/stage_reader.h"
#include "game_content.h"

namespace kablumers {
namespace {

std::ifstream openSolution(StageId stage) {
  return std::ifstream(fmt::format("{}/tests/solutions/{}.keys", KABLUMERS_SOURCE, stage.name()));
}

std::vector<std::string> splitIntoSteps(std::istream&& script) {
  std::vector<std::string> steps;
  std::string pending;
  for (std::string text; std::getline(script, text);) {
    ScriptLine line(text);
    if (line.atEnd()) continue;
    if (line.word("command") != "step") {
      // Other commands wait here and are played just before the next step.
      pending += text + '\n';
      continue;
    }
    constexpr int kLongestHold = 100'000;
    // Commands followed by "step 3" give three entries, of which only the first carries the
    // commands, since the exchange empties pending.
    int count = line.atEnd() ? 1 : line.number("count of steps", 0, kLongestHold);
    while (count-- > 0) steps.push_back(std::exchange(pending, "") + "step");
  }
  return steps;
}

}  // namespace

std::vector<StageId> Replay::solvedStages() {
  std::vector<StageId> stages = stagesIn(gameContent().assetsFolder + "/stages");
  std::erase_if(stages, [](StageId stage) { return !openSolution(stage); });
  return stages;
}

Replay::Replay(StageId stage, Graphics graphics, Orientation orientation)
    : stage_(stage), game_(gameContent(), "", 1), steps_(splitIntoSteps(openSolution(stage))) {
  game_.global.gamegraphics = graphics;
  game_.global.orientation = orientation;
  restart();
}

void Replay::restart() {
  // Keys still held where the last play stopped would otherwise carry over into the new one.
  for (int code = 0; code < key::kLimit; ++code) {
    if (game_.devices.keyHeld(code)) drive(fmt::format("up {}", code));
  }
  drive(fmt::format("stage {} {}", wordFor(stage_.mode), stage_.number));
  next_ = 0;
}

void Replay::step() { drive(steps_.at(next_++)); }

void Replay::drive(const std::string& script) {
  std::istringstream lines(script);
  driver_.run(lines, stage_.name());
}

}  // namespace kablumers
