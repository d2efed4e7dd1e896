#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "drive/driver.h"
#include "engine/files.h"
#include "flow/stages/line_scanner.h"
#include "flow/stages/stage_reader.h"
#include "foundation/expert_targets.h"
#include "play/stage_controller.h"
#include "route/model/enclosure.h"
#include "route/proof/key_script.h"
#include "support/test_game.h"

namespace kablumers {

void PrintTo(const StageId& id, std::ostream* out) { *out << id.name(); }

namespace {

constexpr const char* kStages = KABLUMERS_SOURCE "/assets/stages";

std::string solutionOf(const std::string& name) {
  return readFile(KABLUMERS_SOURCE "/tests/solutions/" + name + ".keys");
}

void drive(Game& game, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  Driver(game, out).run(in, "solution");
}

/// A solution presses keys and lets time pass, and a person could keep up with it.
void expectPlayable(const std::string& script) {
  int sinceChange = route::kShortestHold;
  for (const std::string_view text : linesOf(script)) {
    LineScanner line(text.substr(0, text.find('#')));
    if (line.atEnd()) continue;
    constexpr std::string_view kCommands[] = {"step", "down", "up"};
    if (line.oneOf(kCommands) == 0) {
      sinceChange += line.atEnd() ? 1 : line.number(1, 100'000);
    } else {
      EXPECT_TRUE(sinceChange == 0 || sinceChange >= route::kShortestHold) << "at " << text;
      sinceChange = 0;
    }
  }
}

class EveryStage : public testing::TestWithParam<StageId> {};

TEST_P(EveryStage, IsClosedAndItsSolutionReachesTheTarget) {
  const StageId id = GetParam();
  EXPECT_FALSE(route::findLeak(route::Layout(loadStage(kStages, id))));

  const std::string script = solutionOf(id.name());
  expectPlayable(script);
  for (const Orientation orientation : {Orientation::portrait, Orientation::landscape}) {
    TestGame game("", 100 + indexOf(orientation));
    game.global.orientation = orientation;
    drive(game, "stage " + std::string(wordFor(id.mode)) + " " + std::to_string(id.number) + "\n" +
                    script);
    ASSERT_TRUE(game.exists(Kind::oWinObject)) << wordFor(orientation);
    const ByColour<int> left =
        game.first<StageController>(Kind::oKablumerGameController)->counters();
    EXPECT_GE(std::reduce(left.begin(), left.end()), expertTarget(id.mode, id.number).value_or(1));
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryStage, testing::ValuesIn(stagesIn(kStages)), [](const auto& test) {
  return std::string(wordFor(test.param.mode)) + std::to_string(test.param.number);
});

}  // namespace
}  // namespace kablumers
