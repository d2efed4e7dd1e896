/*
 * Reads plans from text and prints them back, one leg to a line. A line opens with a colour and
 * its deed, or with a deed that needs no colour, and the words come from the same tables in both
 * directions. Faults are gathered over the whole text before any is thrown.
 */
#include "route/model/plan.h"

#include <fmt/format.h>

#include "flow/stages/line_scanner.h"
#include "foundation/expert_targets.h"

namespace kablumers::route {
namespace {

// Indexed by Deed, so the order must match the enum. The first four may follow a colour; those
// from "goal" on may open a line, so "goal" does both.
constexpr std::array<std::string_view, 6> kDeedWords{"blast", "block", "goto",
                                                     "goal",  "wait",  "stage"};
constexpr std::size_t kDeedsOfAColour = indexOf(Deed::goal) + 1;
constexpr int kLongestWait = 9999;

Leg readColourLeg(CreatureColour colour, LineScanner& line) {
  Leg leg{static_cast<Deed>(line.oneOf(std::span(kDeedWords).first(kDeedsOfAColour))), colour};
  if ((leg.deed == Deed::blast && !canBlast(colour)) ||
      (leg.deed == Deed::block && !canBlock(colour))) {
    line.fail("this colour cannot do that");
  }
  if (leg.deed != Deed::goal) leg.cell = line.cell();
  return leg;
}

Leg readLeg(LineScanner& line) {
  std::vector<std::string_view> openers(kColourWords.begin(), kColourWords.end());
  openers.insert(openers.end(), kDeedWords.begin() + indexOf(Deed::goal), kDeedWords.end());
  const std::size_t opener = line.oneOf(openers);
  if (opener < kColourCycle.size()) return readColourLeg(kColourCycle[opener], line);

  // Openers past the colours start at Deed::goal. With four colours, opener 5 would be 5 - 4 + 3 =
  // 4, which is Deed::wait.
  Leg leg{static_cast<Deed>(opener - kColourCycle.size() + indexOf(Deed::goal))};
  if (leg.deed == Deed::wait) leg.steps = line.number(1, kLongestWait);
  if (leg.deed == Deed::stage) {
    // Only modes listed before practice are accepted. The mode is read first because it sets the
    // limit of the number.
    leg.stage.mode = static_cast<GameMode>(
        line.oneOf(std::span(kWords<GameMode>).first(indexOf(GameMode::practice))));
    leg.stage.number = line.number(0, stageCount(leg.stage.mode));
  }
  return leg;
}

}  // namespace

std::string Leg::text() const {
  const std::string_view word = kDeedWords[indexOf(deed)];
  if (deed == Deed::wait) return fmt::format("{} {}", word, steps);
  if (deed == Deed::stage) return fmt::format("{} {} {}", word, wordFor(stage.mode), stage.number);
  if (!colour) return std::string(word);
  const std::string who = fmt::format("{} {}", kColourWords[indexOf(*colour)], word);
  return deed == Deed::goal ? who : fmt::format("{} {},{}", who, cell.x, cell.y);
}

int costOf(const Plan& plan) {
  return static_cast<int>(std::ranges::count_if(plan, &Leg::spendsCreature));
}

Plan parsePlan(std::string_view text, const std::string& file) {
  FileErrors errors(file);
  Plan plan;
  int number = 0;
  for (const std::string_view written : linesOf(text)) {
    ++number;
    // Blank and comment lines are skipped but still counted, so reported line numbers match the
    // text.
    LineScanner line(written.substr(0, written.find('#')));
    if (line.atEnd()) continue;
    try {
      // A leg followed by stray text is already in the plan when the error is caught; `throwIfAny`
      // keeps such a plan from being returned.
      plan.push_back(readLeg(line));
      line.expectEnd();
    } catch (const ScanError& error) {
      errors.add(number, error.column, error.what());
    }
  }
  errors.throwIfAny();
  return plan;
}

std::string printPlan(const Plan& plan) {
  std::string text;
  for (const Leg& leg : plan) text += leg.text() + "\n";
  return text;
}

}  // namespace kablumers::route
