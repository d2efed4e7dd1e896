#include "route/report/assessment.h"

#include <span>

#include "foundation/expert_targets.h"
#include "route/model/enclosure.h"
#include "route/proof/pad_safety.h"
#include "route/search/shortcut_search.h"

namespace kablumers::route {
namespace {

constexpr int kConfirmationsTried = 3;
constexpr int kModestRounds = 2;

/// The cells of the first leg that was not played as planned, and of the one before it.
std::vector<Point> culprits(const Plan& route, const Plan& played) {
  const auto astray = std::ranges::mismatch(route, played).in1;
  std::vector<Point> cells;
  if (astray != route.end()) cells.push_back(astray->cell);
  if (astray != route.begin()) cells.push_back(std::prev(astray)->cell);
  return cells;
}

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

bool Assessment::tooCheap(int cost) const { return target && budget > 0 && cost < budget; }

void Assessment::search(const Content& content, int effort) {
  // Routes without perfect jumps come first, since they nearly always hold. When none does, the
  // search goes again without the cells that failed.
  const Layout layout(stage);
  SearchOrders orders{.skill = Skill::modest, .effort = effort};
  if (proof) orders.guide = proof->played;
  for (int round = 0; round < kModestRounds; ++round) {
    const std::vector<Point> failed = confirm(content, searchRoutes(layout, orders));
    if (failed.empty() || shortcut) break;
    std::ranges::copy(failed, std::back_inserter(orders.shunned));
  }
  orders.skill = Skill::perfect;
  if (shortcut) orders.guide = shortcut->played;
  confirm(content, searchRoutes(layout, orders));
  if (!shortcut) return;
  Proof comfortable = prove(content, stage, shortcut->played);
  if (comfortable.clears()) comfortableShortcut = std::move(comfortable);
}

std::vector<Point> Assessment::confirm(const Content& content, const std::vector<Plan>& routes) {
  std::vector<Point> failed;
  const auto tried = std::min<std::size_t>(routes.size(), kConfirmationsTried);
  for (const Plan& route : std::span(routes).first(tried)) {
    const bool cheapestYet = !cheapest || costOf(route) < costOf(*cheapest);
    if (cheapestYet) {
      cheapest = route;
      whyUnconfirmed.clear();
    }
    if (bestKnown() && costOfClear(*bestKnown()) <= costOf(route)) break;
    // A route that beats the plan only has to be possible: it is played as a perfect player would.
    Proof attempt = prove(content, stage, route, Precision::perfect);
    if (cheapestYet) whyUnconfirmed = attempt.failure;
    if (attempt.clears()) {
      shortcut = std::move(attempt);
    } else {
      std::ranges::copy(culprits(route, attempt.played), std::back_inserter(failed));
    }
  }
  return failed;
}

}  // namespace kablumers::route
