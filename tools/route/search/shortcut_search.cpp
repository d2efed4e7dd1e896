#include "route/search/shortcut_search.h"

#include <numeric>
#include <span>
#include <unordered_set>

#include "route/search/moves.h"
#include "route/search/selection.h"

namespace kablumers::route {
namespace {

/// Work is counted in rows of the boards that are looked at.
constexpr long kWorkPerEffort = 3'000'000;
constexpr int kPassesPerEffort = 8;
constexpr int kFirstWidth = 6;
constexpr int kWidestBeam = 96;
constexpr int kActionsTried = 48;
constexpr int kWalksInARow = 4;
constexpr int kRoutesKeptPerCost = 3;

/// Whether most actions of two routes are at the same cells.
bool alike(const Plan& one, const Plan& other) {
  const auto shared = std::ranges::count_if(one, [&](const Leg& leg) {
    return leg.spendsCreature() && std::ranges::count(other, leg.cell, &Leg::cell) > 0;
  });
  return 2 * shared >= costOf(one);
}

class Search {
 public:
  Search(const Layout& layout, const SearchOrders& orders)
      : start_(Board(layout), {}, orders.skill),
        orders_(orders),
        workLeft_(orders.effort * kWorkPerEffort),
        passesLeft_(orders.effort * kPassesPerEffort),
        bestCost_(std::accumulate(layout.counts.begin(), layout.counts.end(), 0)) {
    for (const Leg& leg : orders.guide) {
      if (leg.deed <= Deed::go) guide_.push_back(leg);
    }
  }

  std::vector<Plan> run() && {
    finishAlong(start_, guide_);
    for (int width = kFirstWidth; workLeft_ > 0 && passesLeft_-- > 0;
         width = std::min(width * 3 / 2, kWidestBeam)) {
      pass(width);
      temper_ = Temper::drawn(random_);
    }
    std::ranges::stable_sort(routes_, {}, costOf);
    return std::move(routes_);
  }

 private:
  /// One beam search, as deep as could still improve on the best route or match it.
  void pass(int width) {
    seen_.clear();
    charge();
    Selection selection;
    // A pass that looks for another route as good as the best must not be led along that one.
    const bool matching = !routes_.empty() && wantsMoreOfBest() && passesLeft_ % 2 == 0;
    const Plan guide = matching ? Plan() : guide_;
    std::vector<Prospect> beam{prospectOf(start_, Effort(start_.board(), temper_))};
    for (int spent = 0; spent < bestCost_ && !beam.empty() && workLeft_ > 0; ++spent) {
      joinGuide(guide, spent, beam);
      addWalks(beam, width, selection);
      for (const Prospect& prospect : beam) spliceOntoGuide(prospect.situation, spent);
      if (spent + 1 == bestCost_ && !(matching && wantsMoreOfBest())) return;
      beam = selection.pick(expand(beam, true), width);
    }
  }

  void addWalks(std::vector<Prospect>& beam, int width, Selection& selection) {
    std::size_t fresh = 0;
    for (int round = 0; round < kWalksInARow && fresh < beam.size(); ++round) {
      std::vector<Prospect> walked = expand(std::span(beam).subspan(fresh), false);
      fresh = beam.size();
      std::ranges::move(selection.pick(std::move(walked), width / 2), std::back_inserter(beam));
    }
  }

  /// All that follows from the prospects by an action, or else by a walk.
  std::vector<Prospect> expand(std::span<const Prospect> beam, bool acting) {
    std::vector<Prospect> pool;
    for (const auto& [situation, outlook, errands] : beam) {
      std::vector<Leg> legs = acting ? std::vector<Leg>() : usefulWalks(situation);
      if (!acting && legs.empty()) continue;
      const Effort effort(situation.board(), temper_);
      if (acting) legs = promisingActions(situation, effort, kActionsTried, random_);
      for (const Leg& leg : legs) {
        if (acting && std::ranges::count(orders_.shunned, leg.cell) > 0) continue;
        std::optional<Board> board = situation.boardAfter(leg);
        if (!board || !seen_.insert(board->hash()).second) continue;
        Situation next = situation.followedBy(leg, std::move(*board));
        charge(orders_.skill == Skill::modest ? static_cast<int>(next.board().colours().size())
                                              : 1);
        if (recordIfClear(next)) continue;
        pool.push_back(errandsOf(next.board(), temper_) == errands
                           ? prospectOf(std::move(next), effort)
                           : prospectOf(next, Effort(next.board(), temper_)));
      }
      charge(kEffortWork);
    }
    return pool;
  }

  Prospect prospectOf(Situation situation, const Effort& effort) const {
    const Effort::Outlook outlook = effort.outlook(situation);
    const unsigned errands = errandsOf(situation.board(), temper_);
    return {std::move(situation), outlook, errands};
  }

  /// Adds where the guide stands after spending as many creatures as the beam.
  void joinGuide(const Plan& guide, int spent, std::vector<Prospect>& beam) const {
    std::optional<Situation> situation = start_;
    for (const Leg& leg : guide) {
      if (!situation || costOf(situation->plan()) + leg.spendsCreature() > spent) break;
      situation = situation->after(leg);
    }
    if (!situation || situation->plan().empty() || costOf(situation->plan()) != spent) return;
    beam.push_back(prospectOf(*situation, Effort(situation->board(), temper_)));
  }

  /// Tries the longest end of the guide that would make a cheaper route.
  void spliceOntoGuide(const Situation& situation, int spent) {
    Plan tail = guide_;
    while (!tail.empty() && spent + costOf(tail) >= bestCost_) tail.erase(tail.begin());
    finishAlong(situation, tail);
  }

  void finishAlong(const Situation& from, const Plan& legs) {
    std::optional<Situation> situation = from;
    for (std::size_t next = 0; situation && !recordIfClear(*situation) && next < legs.size();
         ++next) {
      situation = situation->after(legs[next]);
      charge();
    }
  }

  bool recordIfClear(const Situation& situation) {
    if (!situation.finisher()) return false;
    const int cost = costOf(situation.plan());
    if (cost > bestCost_ || (cost == bestCost_ && !wantsMoreOfBest())) return true;
    Plan route = withoutIdleWalks(situation.plan());
    if (cost < bestCost_) guide_ = route;
    bestCost_ = cost;
    route.push_back({Deed::goal, outcomeOf(route)->finisher()});
    const auto resembles = [&](const Plan& kept) {
      return costOf(kept) == cost && alike(kept, route);
    };
    if (wantsMoreOfBest() && std::ranges::none_of(routes_, resembles)) routes_.push_back(route);
    return true;
  }

  /// The real game may refuse a route, so a few unlike ones of each cost are gathered.
  bool wantsMoreOfBest() const {
    return std::ranges::count(routes_, bestCost_, costOf) < kRoutesKeptPerCost;
  }

  std::optional<Situation> outcomeOf(const Plan& legs) const {
    std::optional<Situation> situation = start_;
    for (const Leg& leg : legs) {
      if (situation) situation = situation->after(leg);
    }
    return situation;
  }

  Plan withoutIdleWalks(Plan route) const {
    for (std::size_t i = route.size(); i-- > 0;) {
      if (route[i].spendsCreature()) continue;
      Plan shorter = route;
      shorter.erase(shorter.begin() + i);
      const std::optional<Situation> outcome = outcomeOf(shorter);
      if (outcome && outcome->finisher()) route = std::move(shorter);
    }
    return route;
  }

  void charge(int boards = 1) { workLeft_ -= boards * start_.board().layout().rows(); }

  /// An effort field and a choice of actions take as long as this many boards.
  static constexpr int kEffortWork = 10;

  Situation start_;
  const SearchOrders& orders_;
  long workLeft_;
  int passesLeft_;
  int bestCost_;
  Plan guide_;  ///< The best route so far, without its last leg.
  std::vector<Plan> routes_;
  Temper temper_;
  Random random_{1};
  std::unordered_set<std::uint64_t> seen_;
};

}  // namespace

std::vector<Plan> searchRoutes(const Layout& layout, const SearchOrders& orders) {
  return Search(layout, orders).run();
}

}  // namespace kablumers::route
