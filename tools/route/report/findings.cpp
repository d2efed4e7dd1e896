/*
 * Turns an assessment into two forms of text: a report of tagged lines and a row of a Markdown
 * table. The report runs through one object in a fixed order, from the enclosure and the pads
 * through the plan and the search to whether the target is exact. Whatever goes through fault()
 * also makes printFindings() return false, whereas notes, doubts and pushes leave that verdict
 * alone.
 */
#include "route/report/findings.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/world.h"
#include "route/model/board.h"

namespace kablumers::route {
namespace {

std::string sizeOf(const Stage& stage) {
  return fmt::format("{}x{}", stage.size.width / kStageCell, stage.size.height / kStageCell);
}

class Findings {
 public:
  Findings(std::ostream& out, const Assessment& assessment) : out_(out), it_(assessment) {}

  // Callable only on a temporary, which suits a single use: sound_ is not reset between calls.
  bool print() && {
    printHeading();
    if (it_.leak)
      fault(fmt::format("not closed: a creature may leave by {},{}", it_.leak->x, it_.leak->y));
    if (it_.unsafePad) {
      fault(fmt::format("a hazard reaches the {} pad, now or after blasting",
                        kColourWords[indexOf(*it_.unsafePad)]));
    }
    // Has to come before the plan's findings, while sound_ still speaks for the enclosure and the
    // pads alone.
    if (sound_) line("ok", "closed, and the pads are safe");
    printPlanFindings();
    if (it_.searched) printSearchFindings();
    printPushes();
    printHonesty();
    return sound_;
  }

 private:
  void line(std::string_view tag, std::string_view text) {
    out_ << fmt::format("  {:5} {}\n", tag, text);
  }
  void fault(std::string_view text) {
    line("FAULT", text);
    sound_ = false;
  }
  void printLegs(const Plan& plan) {
    for (const Leg& leg : plan) line("", "  " + leg.text());
  }

  void printHeading() {
    std::vector<std::string> counts;
    for (std::size_t colour = 0; colour < kColourWords.size(); ++colour) {
      const int count = it_.stage.counts[colour];
      if (count > 0) counts.push_back(fmt::format("{} {}", kColourWords[colour], count));
    }
    // With no expert target, 1 is shown, the same default that the budget was counted from: 10
    // creatures then give a budget of 9.
    out_ << fmt::format("{}: {} cells; {}; target {}, budget {}\n", it_.stage.id.name(),
                        sizeOf(it_.stage), fmt::join(counts, ", "), it_.target.value_or(1),
                        it_.budget);
  }

  void printPlanFindings() {
    if (!it_.proof) return fault("no plan: write one, or adopt the search's");
    const Proof& proof = *it_.proof;
    for (const std::string& note : proof.notes) line("note", note);
    // The first of these faults ends the plan's findings, so a cost is given only for a plan that
    // held and reached the goal.
    if (!proof.holds()) return fault("plan fails at " + proof.failure);
    if (!proof.cleared) return fault("the plan does not end at the goal");
    const std::string summary =
        fmt::format("plan proven: costs {}, in {} s", it_.costOfClear(proof),
                    proof.keys.size() / World::kNormalSpeed);
    it_.solved() ? line("ok", summary) : fault(summary + ", which is over the budget");
    for (const CreatureColour colour : kColourCycle) {
      if (it_.stage.counts[indexOf(colour)] == 0) continue;
      // Leg::colour is optional, so the colour is wrapped to compare with it; a leg without a
      // colour counts for none.
      if (std::ranges::count(proof.played, std::optional(colour), &Leg::colour) > 0) continue;
      line("note", fmt::format("the plan does not use {}", kColourWords[indexOf(colour)]));
    }
  }

  void printSearchFindings() {
    if (!it_.cheapest) return line("note", "the search finds no clear");
    const int cost = costOf(*it_.cheapest);
    const Proof* known = it_.bestKnown();
    // The coarse model promises a cheaper clear than the best one played, or none has been played
    // to the goal. With an expert budget of 4, a known clear at 4 and a search's best of 3,
    // tooCheap(3) holds and the line is a DOUBT. Without an expert target it is a note.
    if (!known || cost < it_.costOfClear(*known)) {
      line(it_.tooCheap(cost) ? "DOUBT" : "note",
           fmt::format("search's best: {}, unconfirmed: {}", cost, it_.whyUnconfirmed));
      printLegs(*it_.cheapest);
    } else if (!it_.shortcut) {
      // With no shortcut, the best route known can only be the plan's own.
      line("ok", "the search finds nothing cheaper than the plan");
    }
    if (!it_.shortcut) return;
    line("note", fmt::format("search's best confirmed: {}", it_.costOfClear(*it_.shortcut)));
    printLegs(it_.shortcut->played);
  }

  /// A new blue block can push a green waiting creature into a breakable step, which lifts it
  /// through anything above; a stage should either be built round that or guard against it.
  void printPushes() {
    const Proof* known = it_.bestKnown();
    if (!known) return;
    const std::vector<std::size_t> legs = pushingLegs(Layout(it_.stage), known->played);
    if (legs.empty()) return;
    line("PUSH", fmt::format("the best route known pushes a waiting creature aside with a block, "
                             "in leg {}",
                             fmt::join(legs, ", ")));
  }

  void printHonesty() {
    if (!it_.bestKnown() || !it_.target) return;
    const int cost = it_.costOfClear(*it_.bestKnown());
    const std::string summary =
        fmt::format("the best route known costs {} of a budget of {}", cost, it_.budget);
    // Tested before tooCheap(), which is false for a budget of 0: a searched stage that costs
    // nothing would then be reported as exact.
    if (cost == 0) {
      fault("the stage is cleared by walking");
    } else if (it_.tooCheap(cost)) {
      const bool searched = it_.shortcut && it_.bestKnown() == &*it_.shortcut;
      // A shortcut is confirmed with perfect play, and counts as open to any player only if it
      // cleared when played comfortably too.
      const char* who = !searched                 ? "the plan"
                        : it_.comfortableShortcut ? "any player"
                                                  : "only a perfect player";
      fault(fmt::format("not exact: {} beats the budget: {}", who, summary));
    } else if (it_.searched && cost <= it_.budget) {
      // Takes a search, as without one nothing has looked for a cheaper route. A cost above the
      // budget prints nothing here.
      line("ok", "exact target: " + summary);
    }
  }

  std::ostream& out_;
  const Assessment& it_;
  bool sound_ = true;
};

}  // namespace

bool printFindings(std::ostream& out, const Assessment& assessment) {
  return Findings(out, assessment).print();
}

std::string tableHead() {
  return "| stage | idea | meets (first in bold) | cells | budget | solution | search's best "
         "|\n|---|---|---|---|---|---|---|\n";
}

std::string tableRow(const Assessment& assessment, std::string_view lessons) {
  const auto costText = [&](const Proof* proof) {
    return proof && proof->clears() ? std::to_string(assessment.costOfClear(*proof)) : "-";
  };
  std::string best = costText(assessment.bestKnown());
  // Compared as text, so that a dash differs from any cost: a best of 6 and an unconfirmed 4 give
  // "6 (4 unconfirmed)", and no clear at all gives "- (4 unconfirmed)". The reason is empty for a
  // route that was confirmed, or not played because the best known was no dearer.
  if (assessment.cheapest && std::to_string(costOf(*assessment.cheapest)) != best &&
      !assessment.whyUnconfirmed.empty()) {
    best += fmt::format(" ({} unconfirmed)", costOf(*assessment.cheapest));
  }
  const Stage& stage = assessment.stage;
  return fmt::format("| {} | {} | {} | {} | {} | {} | {} |\n", stage.id.name(), stage.idea, lessons,
                     sizeOf(stage), assessment.budget,
                     costText(assessment.proof ? &*assessment.proof : nullptr), best);
}

}  // namespace kablumers::route
