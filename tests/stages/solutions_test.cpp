#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <sstream>

#include "drive/driver.h"
#include "engine/files.h"
#include "flow/stages/line_scanner.h"
#include "flow/stages/stage_reader.h"
#include "foundation/expert_targets.h"
#include "foundation/save/keys.h"
#include "play/stage_controller.h"
#include "route/model/enclosure.h"
#include "route/proof/key_script.h"
#include "support/test_game.h"

namespace kablumers {

void PrintTo(const StageId& id, std::ostream* out) { *out << id.name(); }

namespace {

constexpr const char* kStages = KABLUMERS_SOURCE "/assets/stages";

std::string fileOf(const std::string& script) {
  return KABLUMERS_SOURCE "/tests/solutions/" + script + ".keys";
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
    constexpr std::string_view kCommands[] = {"step", "down", "up", "stage"};
    const std::string_view command = kCommands[line.oneOf(kCommands)];
    if (command == "step") {
      sinceChange += line.atEnd() ? 1 : line.number(1, 100'000);
    } else if (command != "stage") {
      EXPECT_TRUE(sinceChange == 0 || sinceChange >= route::kShortestHold) << "at " << text;
      sinceChange = 0;
    }
  }
}

class EveryStage : public testing::TestWithParam<StageId> {};

TEST_P(EveryStage, IsClosedAndItsSolutionReachesTheTarget) {
  const StageId id = GetParam();
  EXPECT_FALSE(route::findLeak(route::Layout(loadStage(kStages, id))));

  const std::string script = readFile(fileOf(id.name()));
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

/// A script that enters a stage and finds a secret in it, and the flag that it must leave set.
struct Secret {
  std::string script;
  const save::Marker* flag;

  friend void PrintTo(const Secret& secret, std::ostream* out) { *out << secret.script; }
};

std::vector<Secret> scriptedSecrets() {
  std::vector<Secret> secrets{{"disk-red", &save::secret28},
                              {"disk-blue", &save::secret36},
                              {"disk-green", &save::secret773},
                              {"disk-black", &save::secret7983},
                              {"portal", &save::secret7983}};
  std::erase_if(secrets, [](const Secret& secret) {
    return !std::filesystem::exists(fileOf(secret.script));
  });
  return secrets;
}

class EverySecret : public testing::TestWithParam<Secret> {};

TEST_P(EverySecret, IsFoundByPlayAlone) {
  const std::string script = readFile(fileOf(GetParam().script));
  expectPlayable(script);
  TestGame game;
  drive(game, script);
  const IniFile file = game.openSave();
  EXPECT_TRUE(GetParam().flag->isSet(file));
  EXPECT_EQ(file.whole(save::unlock(GameMode::extend, 1)), GetParam().script == "portal");
}

INSTANTIATE_TEST_SUITE_P(, EverySecret, testing::ValuesIn(scriptedSecrets()));
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EverySecret);

}  // namespace
}  // namespace kablumers
