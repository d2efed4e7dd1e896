/*
 * Thins a pool of prospects in two rounds that share one mask of picks. The first takes the lowest
 * effort and sets back whatever resembles a pick; the second takes what adds most to the air cells
 * reached so far. Both mark their picks in reached_, which outlives the call, so later picks on
 * the same Selection find less that is new.
 */
#include "route/search/selection.h"

namespace kablumers::route {
namespace {

// Fronts at x 6 and x 11 share a tile, since both divide to 1; x 12 starts the next.
constexpr int kFrontTile = 6;

/// A way in which prospects can be alike, and the effort added for each one picked that is.
struct Likeness {
  int setback;
  std::uint64_t (*key)(const Prospect&);
};

std::uint64_t countsKey(const Prospect& prospect) {
  std::uint64_t key = 1;
  for (const CreatureColour colour : kColourCycle) {
    key = mix(key, prospect.situation.board().creature(colour).left);
  }
  return key;
}

std::uint64_t frontKey(const Prospect& prospect) {
  const Point front = prospect.outlook.front;
  return mix(mix(mix(2, prospect.errands), front.x / kFrontTile), front.y / kFrontTile);
}

std::uint64_t reachKey(const Prospect& prospect) {
  std::uint64_t key = mix(countsKey(prospect), prospect.errands);
  for (const CreatureColour colour : prospect.situation.board().colours()) {
    key = prospect.situation.reach(colour).air.hash(key);
  }
  return key;
}

// Setbacks add up. Barring hash collisions, equal reach means equal counts and errands too, so it
// costs at least 4 + 8 + 90 = 102, and 120 if the fronts also share a tile.
constexpr std::array<Likeness, 5> kLikenesses{{
    {6, frontKey},
    {4, countsKey},
    {12, [](const Prospect& prospect) { return mix(frontKey(prospect), countsKey(prospect)); }},
    {8, [](const Prospect& prospect) { return mix(3, prospect.errands); }},
    {90, reachKey},
}};

}  // namespace

// A count of 6 asks for four promising prospects and two novel ones. Fewer come back if the pool
// is small or the rest open no new cells.
std::vector<Prospect> Selection::pick(std::vector<Prospect> pool, int count) {
  std::vector<bool> picked(pool.size());
  const int novel = count / 3;
  pickPromising(pool, count - novel, picked);
  pickNovel(pool, novel, picked);
  std::vector<Prospect> kept;
  // Both rounds read the pool, so nothing is moved out until they are done. The result is in pool
  // order, not by rank.
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (picked[i]) kept.push_back(std::move(pool[i]));
  }
  return kept;
}

void Selection::pickPromising(const std::vector<Prospect>& pool, int count,
                              std::vector<bool>& picked) {
  std::vector<std::array<std::uint64_t, kLikenesses.size()>> keys(pool.size());
  std::vector<int> ranks;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    for (std::size_t k = 0; k < kLikenesses.size(); ++k) keys[i][k] = kLikenesses[k].key(pool[i]);
    ranks.push_back(pool[i].outlook.effort);
  }
  for (int left = std::min<int>(count, pool.size()); left > 0; --left) {
    const std::size_t best = std::ranges::min_element(ranks) - ranks.begin();
    picked[best] = true;
    ranks[best] = CostField::kUnreached;
    markReached(pool[best]);
    for (std::size_t i = 0; i < pool.size(); ++i) {
      for (std::size_t k = 0; k < kLikenesses.size(); ++k) {
        if (!picked[i] && keys[i][k] == keys[best][k]) ranks[i] += kLikenesses[k].setback;
      }
    }
  }
}

void Selection::pickNovel(const std::vector<Prospect>& pool, int count, std::vector<bool>& picked) {
  // Novelty only falls as others are picked, so it is counted anew only for the leader.
  std::vector<std::pair<int, std::size_t>> heap;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (!picked[i]) heap.emplace_back(noveltyOf(pool[i]), i);
  }
  std::ranges::make_heap(heap);
  while (count > 0 && !heap.empty()) {
    std::ranges::pop_heap(heap);
    auto& [novelty, index] = heap.back();
    const int now = noveltyOf(pool[index]);
    // Stored counts are upper bounds. If A is picked and B drops from 35 to 10, B goes back below
    // a C stored at 20; a leader whose count still stands beats all others.
    if (now > 0 && now < novelty) {
      novelty = now;
      std::ranges::push_heap(heap);
      continue;
    }
    if (now > 0) {
      picked[index] = true;
      markReached(pool[index]);
      --count;
    }
    // Reached either by a pick or by a prospect with nothing new, which can be dropped because its
    // novelty cannot rise again.
    heap.pop_back();
  }
}

Plane& Selection::reachedBy(const Prospect& prospect, CreatureColour colour) {
  const int rows = prospect.situation.board().layout().rows();
  // The same cells count as new again under other errands, since each pair of errands and colour
  // has its own plane.
  return reached_.try_emplace({prospect.errands, colour}, rows).first->second;
}

int Selection::noveltyOf(const Prospect& prospect) {
  int novelty = 0;
  for (const CreatureColour colour : prospect.situation.board().colours()) {
    novelty += prospect.situation.reach(colour).air.countOutside(reachedBy(prospect, colour));
  }
  return novelty;
}

void Selection::markReached(const Prospect& prospect) {
  for (const CreatureColour colour : prospect.situation.board().colours()) {
    reachedBy(prospect, colour) |= prospect.situation.reach(colour).air;
  }
}

}  // namespace kablumers::route
