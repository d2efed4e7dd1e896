/*
 * Plays the shipped stages and the listed secrets by their key scripts and checks how they end.
 * Both suites fetch a script with `solutionScript`, let `expectPlayable` judge the rhythm of its
 * key changes and then run it on a `TestGame` through `drive`. A stage must be won with the right
 * number of creatures left, under several settings; a secret is judged by what the save holds
 * afterwards.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <optional>

#include "flow/stages/line_scanner.h"
#include "flow/stages/stage_reader.h"
#include "foundation/expert_targets.h"
#include "foundation/save/keys.h"
#include "play/stage_controller.h"
#include "route/model/enclosure.h"
#include "route/proof/key_script.h"
#include "support/solutions.h"
#include "support/test_game.h"

namespace kablumers {

// GoogleTest finds this by argument-dependent lookup, which does not look into an unnamed
// namespace, so it has to stay outside the one below.
void PrintTo(const StageId& id, std::ostream* out) { *out << id.name(); }

namespace {

constexpr const char* kStages = KABLUMERS_SOURCE "/assets/stages";

/// A solution presses keys and lets time pass, and a person could keep up with it.
void expectPlayable(const std::string& script) {
  // Starts at the full hold, so that a script may change a key at once.
  int sinceChange = route::kShortestHold;
  for (const std::string_view text : linesOf(script)) {
    LineScanner line(text.substr(0, text.find('#')));
    if (line.atEnd()) continue;
    constexpr std::string_view kCommands[] = {"step", "down", "up", "stage"};
    const std::string_view command = kCommands[line.oneOf(kCommands)];
    if (command == "step") {
      sinceChange += line.atEnd() ? 1 : line.number(1, 100'000);
    } else if (command != "stage") {
      // Changes with no step between them count as one move, hence the 0. Otherwise at least
      // `kShortestHold` steps must have passed since the last change.
      EXPECT_TRUE(sinceChange == 0 || sinceChange >= route::kShortestHold) << "at " << text;
      sinceChange = 0;
    }
  }
}

void expectExpertClear(TestGame& game, StageId id, const std::string& script) {
  drive(game,
        "stage " + std::string(wordFor(id.mode)) + " " + std::to_string(id.number) + "\n" + script);
  // A failed assertion leaves only this function, so the caller still goes on to its next setting.
  ASSERT_TRUE(game.exists(Kind::oWinObject));
  const ByColour<int> left = game.first<StageController>(Kind::oKablumerGameController)->counters();
  const int kept = std::reduce(left.begin(), left.end());
  // A target is exact, so the shipped route leaves just that many; the playground has none.
  if (const std::optional<int> target = expertTarget(id.mode, id.number)) {
    EXPECT_EQ(kept, *target);
  } else {
    EXPECT_GE(kept, 1);
  }
}

class EveryStage : public testing::TestWithParam<StageId> {};

TEST_P(EveryStage, IsClosedAndItsSolutionReachesTheTarget) {
  const StageId id = GetParam();
  EXPECT_FALSE(route::findLeak(route::Layout(loadStage(kStages, id))));

  const std::string script = solutionScript(id.name());
  expectPlayable(script);
  // The orientation sets the first pick, "nsx" splits the panel, and weather draws on the dice.
  std::uint64_t seed = 100;
  for (const Graphics mode : {Graphics::normal, Graphics::nsx, Graphics::winter, Graphics::grass}) {
    for (const Orientation orientation : {Orientation::portrait, Orientation::landscape}) {
      SCOPED_TRACE(std::string(wordFor(mode)) + " " + std::string(wordFor(orientation)));
      // The seed grows before it is used, so the eight runs get 101 to 108.
      TestGame game("", ++seed);
      game.global.gamegraphics = mode;
      game.global.orientation = orientation;
      expectExpertClear(game, id, script);
    }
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

const std::vector<Secret> kSecrets{{"disk-red", &save::secret28},
                                   {"disk-blue", &save::secret36},
                                   {"disk-green", &save::secret773},
                                   {"disk-black", &save::secret7983},
                                   {"portal", &save::secret7983}};

class EverySecret : public testing::TestWithParam<Secret> {};

TEST_P(EverySecret, IsFoundByPlayAlone) {
  const std::string script = solutionScript(GetParam().script);
  expectPlayable(script);
  TestGame game;
  drive(game, script);
  const IniFile file = game.openSave();
  EXPECT_TRUE(GetParam().flag->isSet(file));
  // The black disk and the portal set the same flag, so this is what tells them apart: only the
  // portal may unlock the first extend stage.
  EXPECT_EQ(file.whole(save::unlock(GameMode::extend, 1)), GetParam().script == "portal");
}

INSTANTIATE_TEST_SUITE_P(, EverySecret, testing::ValuesIn(kSecrets));

}  // namespace
}  // namespace kablumers
