/*
 * Finds the keys of one leg by a best-first search over simulated movement. The cheapest open node
 * is taken off the queue and branch() plays each key choice from it; add() drops results seen
 * before, ranks the others and tests whether the leg could end there. The search stops when such
 * an end is found at the cell itself, or when the nodes run out, and keysTo() reads the keys back
 * along the parents. All nodes share one camera, which must be moved to a node's view before it is
 * used for that node.
 */
#include "route/proof/leg_search.h"

#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace kablumers::route {
namespace {

constexpr std::size_t kMostNodes = 900'000;
constexpr std::size_t kNodesOnceClose = 300'000;
constexpr int kLongestLeg = 2000;
/// A creature that is left somewhere must be safe there for as long as it takes to switch away.
constexpr int kSafeRest = 24;

// Nodes are tried in order of cost so far plus the compass's guess. Costs are in steps.
constexpr int kKeyChangeCost = 2;
/// Waiting is cheap, so that a long wait is tried before every way of hopping about meanwhile.
constexpr int kStepsWaitedPerCost = 8;
// A weight above 1 pulls the search towards the end of the leg, at the price that the keys found
// need not be the quickest.
constexpr int kCompassWeight = 3;
constexpr int kOffCompassCost = 2;
/// Added for each earlier node that is nearly the same, so that the search goes everywhere roughly
/// before it tries anything to the pixel.
constexpr int kCrowdingCost = 4;

constexpr std::array<Keys, 6> kChoices{
    kNoKeys, kRightKey, kLeftKey, kJumpKey, kJumpKey | kRightKey, kJumpKey | kLeftKey};

/// A moment at which the keys may change.
struct Node {
  Body body;
  Point view;
  Keys keys = kNoKeys;
  int step = 0;
  int cost = 0;
  int stepsToGo = 0;
  int parent = -1;

  bool resting() const { return keys == kNoKeys && body.hvel == 0 && body.yescanjump; }
};

class LegSearch {
 public:
  LegSearch(Course& course, const Compass& compass, const Leg& leg, const Box& goal, View camera,
            bool toTheSpot)
      : course_(course),
        toTheSpot_(toTheSpot),
        space_(course.space()),
        compass_(compass),
        leg_(leg),
        goal_(goal),
        camera_(camera) {}

  std::optional<LegKeys> from(Point start) {
    add({.body = {.position = start, .vvel = movement::kRestingSpeed},
         .view = camera_.region.corner()});
    // Once an end one cell off is known, the limit falls from 900,000 nodes to 300,000. If that
    // many have been made already, the search stops at once and settles for that cell.
    while (!open_.empty() && nodes_.size() < (nearestMiss_ == 1 ? kNodesOnceClose : kMostNodes) &&
           nearestMiss_ > 0) {
      const int index = -open_.top().second;
      open_.pop();
      for (const Keys keys : kChoices) branch(index, keys);
    }
    return nearest_ ? std::optional(keysTo(*nearest_)) : std::nullopt;
  }

 private:
  void branch(int parent, Keys keys) {
    Node node = nodes_[parent];
    const bool pressesJump = keys & ~node.keys & kJumpKey;
    if (pressesJump && !node.body.yescanjump && !course_.solid(node.body.box() + kDown)) return;
    const bool changes = keys != node.keys;
    const int hold = shortestHold(course_.precision());
    // New keys are played for the whole shortest hold before the next node, so a change can't come
    // too early. Each step on the way is tested, or a creature could pass through a hazard between
    // two nodes.
    for (int steps = changes ? hold : 1; steps > 0; --steps) {
      advance(node, keys);
      if (node.step > kLongestLeg || course_.unsafe(node.body.box(), node.step)) return;
    }
    const bool waits = !changes && nodes_[parent].resting() && node.resting();
    // With a hold of 2, a change of keys costs 4 and any other step 1. A step of waiting is free
    // unless its number divides by 8, so waiting from step 5 to step 16 costs 2.
    node.cost += changes ? kKeyChangeCost + hold : !waits || node.step % kStepsWaitedPerCost == 0;
    node.parent = parent;
    add(node);
  }

  void advance(Node& node, Keys keys) {
    const int pressed = keys & ~node.keys;
    camera_.moveTo(node.view);
    // A creature out of sight stays where it is, but the step still counts and the camera still
    // follows. The test comes before the camera moves, so it goes by the view at the end of the
    // previous step.
    if (inSight(node.body.position, camera_)) {
      moveBody(node.body,
               {.left = (keys & kLeftKey) != 0,
                .right = (keys & kRightKey) != 0,
                .directionPressed = (pressed & (kLeftKey | kRightKey)) != 0,
                .jump = (keys & kJumpKey) != 0,
                .jumpPressed = (pressed & kJumpKey) != 0},
               course_);
    }
    camera_.follow(node.body.position, course_.size());
    node.view = camera_.region.corner();
    node.keys = keys;
    ++node.step;
  }

  void add(Node node) {
    if (!seen_.insert(exactKey(node)).second) return;
    // Off the compass, the node still holds the guess copied from its parent, and 2 is added to
    // it. A way that strays for long thus ranks worse with each node, until the compass knows the
    // place again.
    node.stepsToGo = compass_.stepsFrom(node.body).value_or(node.stepsToGo + kOffCompassCost);
    // The first node with a rough key pays nothing, the second 4, the third 8. Resting nodes are
    // exempt, since several steps of one wait can share a rough key and a long wait would hold
    // itself back.
    const int crowd = node.resting() ? 0 : crowds_[roughKey(node)]++;
    const int index = static_cast<int>(nodes_.size());
    open_.emplace(-(node.cost + kCompassWeight * node.stepsToGo + kCrowdingCost * crowd), -index);
    nodes_.push_back(node);

    const int miss = leg_.deed == Deed::goal ? 0 : cellsBetween(cellOf(node.body), leg_.cell);
    // The distance is compared first, so that the costlier test runs only for a node that would be
    // an improvement. Among equally near ends the one found first stays.
    if (miss >= nearestMiss_ || !canFinish(node)) return;
    nearestMiss_ = miss;
    nearest_ = index;
  }

  // Works on a copy, because a blast or block is tested by playing one more step, which is not
  // part of the leg's keys. That step has no direction held, just as Prover::finish() presses the
  // deed's key alone.
  bool canFinish(Node node) {
    if (leg_.deed == Deed::goal) return goal_.overlaps(node.body.box() + kDown);
    camera_.moveTo(node.view);
    if (!inSight(node.body.position, camera_)) return false;
    if (leg_.deed == Deed::go) return canStay(node);
    // The deed is tested after the move of the step in which its key goes down.
    const Box before = node.body.box();
    advance(node, kNoKeys);
    if (leg_.deed == Deed::blast) return node.body.gateOpen();
    return !course_.forbidsBlock(before) && !course_.forbidsBlock(node.body.box());
  }

  bool canStay(const Node& node) {
    const Box box = node.body.box();
    if (!node.resting() || !course_.solid(box + kDown) || !standsAtCell(node.body)) return false;
    for (int step = 1; step <= kSafeRest; ++step) {
      if (course_.unsafe(box, node.step + step)) return false;
    }
    return true;
  }

  /// What a block does to a creature that waits, or whether it catches a gem, may depend on the
  /// very pixel.
  bool standsAtCell(const Body& body) const {
    const Point cell = cellOf(body);
    if (toTheSpot_) {
      return body.box().left == creatureAt(waitingSpot(space_, course_.grazing(), cell)).left;
    }
    const Box square = squareAt(cell);
    return square.joined(body.box()) == square;
  }

  // Where hazards depend on the step, the same state at another step is a different node. The step
  // also counts out of sight: the body stands still there while the camera may move, and without
  // it such nodes would be dropped as repeats.
  std::uint64_t exactKey(const Node& node) const {
    const Body& body = node.body;
    return keyOf({body.position.x, body.position.y, body.hvel, static_cast<int>(body.vvel * 16),
                  body.jumping, body.yescanjump, body.uncap, node.keys,
                  course_.timed() ? node.step : 0,
                  inSight(body.position, camera_) ? 0 : node.step});
  }

  std::uint64_t roughKey(const Node& node) const {
    constexpr int kGrain = 4;
    const Body& body = node.body;
    return keyOf({body.position.x / kGrain, body.position.y / kGrain, body.hvel / 2,
                  static_cast<int>(body.vvel) / kGrain, body.jumping,
                  course_.timed() ? node.step / kGrain : 0});
  }

  static std::uint64_t keyOf(std::initializer_list<int> parts) {
    std::uint64_t key = 1;
    for (const int part : parts) key = mix(key, part);
    return key;
  }

  LegKeys keysTo(int last) const {
    LegKeys found{std::vector<Keys>(nodes_[last].step), cellOf(nodes_[last].body)};
    // A node's keys cover the steps from its parent's up to its own: with the parent at step 10
    // and the node at 12, entries 10 and 11 are filled. The first node has no parent and adds
    // none.
    for (const Node* node = &nodes_[last]; node->parent >= 0; node = &nodes_[node->parent]) {
      std::fill(found.steps.begin() + nodes_[node->parent].step, found.steps.begin() + node->step,
                node->keys);
    }
    return found;
  }

  Course& course_;
  bool toTheSpot_;
  Space space_;
  const Compass& compass_;
  const Leg& leg_;
  Box goal_;
  View camera_;
  std::vector<Node> nodes_;
  std::priority_queue<std::pair<int, int>> open_;  ///< Rank and index, both negated.
  std::unordered_set<std::uint64_t> seen_;
  std::unordered_map<std::uint64_t, int> crowds_;
  std::optional<int> nearest_;
  int nearestMiss_ = CostField::kUnreached;
};

}  // namespace

std::optional<LegKeys> findLegKeys(Course& course, const Compass& compass, const Leg& leg,
                                   const Box& goal, Point start, const View& camera,
                                   bool toTheSpot) {
  return LegSearch(course, compass, leg, goal, camera, toTheSpot).from(start);
}

}  // namespace kablumers::route
