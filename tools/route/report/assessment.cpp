#include "route/report/assessment.h"

#include "foundation/expert_targets.h"
#include "route/model/enclosure.h"
#include "route/proof/pad_safety.h"
#include "route/search/shortcut_search.h"

namespace kablumers::route {
namespace {

constexpr int kConfirmationsTried = 3;

}  // namespace

Assessment::Assessment(const Content& content, const Stage& assessed, const Plan& plan, int effort)
    : stage(assessed),
      target(expertTarget(stage.id.mode, stage.id.number)),
      budget(stage.creatures() - target.value_or(1)),
      searched(effort > 0),
      leak(findLeak(Layout(stage))),
      unsafePad(findUnsafePad(content, stage)) {
  if (!plan.empty()) proof = prove(content, stage, plan);
  if (searched) search(content, effort);
}

bool Assessment::solved() const {
  return proof && proof->clears() && costOfClear(*proof) <= budget;
}

const Proof* Assessment::bestKnown() const {
  if (shortcut) return &*shortcut;
  return proof && proof->clears() ? &*proof : nullptr;
}

bool Assessment::tooCheap(int cost) const {
  constexpr int kShareSaved = 5;
  return target && budget > 0 && (cost == 0 || budget - cost > std::max(1, budget / kShareSaved));
}

void Assessment::search(const Content& content, int effort) {
  // Routes without perfect jumps come first, since they nearly always hold.
  const Layout layout(stage);
  Plan guide = proof ? proof->played : Plan();
  for (const Skill skill : {Skill::modest, Skill::perfect}) {
    const std::vector<Plan> routes = searchRoutes(layout, guide, skill, effort);
    confirm(content, routes);
    if (cheapest) guide = *cheapest;
  }
}

void Assessment::confirm(const Content& content, const std::vector<Plan>& routes) {
  int tries = 0;
  for (const Plan& route : routes) {
    const bool cheapestYet = !cheapest || costOf(route) < costOf(*cheapest);
    if (cheapestYet) {
      cheapest = route;
      whyUnconfirmed.clear();
    }
    if (bestKnown() && costOfClear(*bestKnown()) <= costOf(route)) return;
    if (tries++ == kConfirmationsTried) return;
    Proof attempt = prove(content, stage, route);
    if (cheapestYet) whyUnconfirmed = attempt.failure;
    if (attempt.clears()) shortcut = std::move(attempt);
  }
}

}  // namespace kablumers::route
