/*
 * Plays a plan in the real game and gathers the keys, trails and notes in a Proof. For a leg that
 * moves a creature, the run first settles and the right colour is switched to; then travel() finds
 * the keys and plays them, and finish() does the deed. Whatever goes wrong in a leg is thrown as a
 * LegFailure, which ends the plan. The count in expected_ runs alongside the game's own counters
 * and is compared with them after settling. A plan that holds is replayed in landscape at the end.
 */
#include "route/proof/prover.h"

#include <fmt/format.h>

#include "route/model/board.h"
#include "route/proof/leg_search.h"

namespace kablumers::route {
namespace {

/// Long enough for a button to notice a change and for its beams to follow.
constexpr int kCalmSteps = 6;
constexpr int kLongestSettling = 600;

// Caught in Prover::play(), which puts the leg's number and text before the message. Exceptions of
// other types pass through.
struct LegFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Point spotAt(const Instance& creature) { return spotOf(Body{creature.position()}); }

/// Where a creature can get to from rest. One that clings to the very edge of a ledge lies between
/// two spots, and counts as at the one that stands.
Reach reachOf(const Space& space, const Instance& creature, Skill skill) {
  const Point spot = spotAt(creature);
  for (const Point start : {spot, spot + kLeft, spot + kRight}) {
    // If none of the three spots has floor, the search starts from the creature's own spot after
    // all.
    if (space.floor.has(start)) return reachFrom(space, start, skill);
  }
  return reachFrom(space, spot, skill);
}

std::vector<Point> targetsOf(const Leg& leg, const Layout& layout) {
  if (leg.deed == Deed::goal) return spotsOnTopOf(layout.goal);
  return {leftSpotOf(leg.cell), leftSpotOf(leg.cell) + kRight};
}

bool reaches(const Reach& reach, const Leg& leg, const Layout& layout) {
  // A deed that spends the creature can be done in mid-air, so a spot that it merely passes
  // counts. Other legs need a spot on which it can stand.
  const Plane& spots = leg.spendsCreature() ? reach.air : reach.ground;
  return std::ranges::any_of(targetsOf(leg, layout), [&](Point spot) { return spots.has(spot); });
}

class Prover {
 public:
  Prover(const Content& content, const Stage& stage, Precision precision)
      : layout_(stage),
        run_(content, stage),
        precision_(precision),
        hold_(shortestHold(precision)),
        expected_(stage.creatures()) {}

  // Can be called only on a temporary, since the proof is moved out at the end. Legs are numbered
  // from 1, as the notes show them.
  Proof play(const Plan& plan) && {
    for (number_ = 1; number_ <= plan.size() && proof_.holds(); ++number_) {
      const Leg& leg = plan[number_ - 1];
      try {
        playLeg(leg);
      } catch (const LegFailure& failure) {
        proof_.failure = fmt::format("leg {} ({}): {}", number_, leg.text(), failure.what());
        proof_.failedLeg = leg;
      }
    }
    if (!fineLegs_.empty()) {
      proof_.notes.push_back(
          fmt::format("legs that take a nearly perfect jump: {}", fmt::join(fineLegs_, ", ")));
    }
    // These are filled in after a failure too, so that a failed proof still has the keys played up
    // to that point. They must be set before the replay, which compares its own result with them.
    proof_.keys = run_.script();
    proof_.cleared = run_.cleared();
    proof_.creaturesLeft = run_.creaturesLeft();
    if (proof_.holds()) replayInLandscape();
    return std::move(proof_);
  }

 private:
  // The leg is a copy, in which the colour and cell may be changed; the copy goes into the played
  // plan. A leg that is left out or fails does not get there.
  void playLeg(Leg leg) {
    proof_.reachable = {};
    if (leg.deed == Deed::wait) {
      // A shorter wait is stretched to the shortest hold: a wait of 1 step becomes 2 for a
      // comfortable player.
      run_.hold(kNoKeys, std::max(leg.steps, hold_));
    } else if (leg.deed == Deed::stage) {
      run_.play({.entersStage = true});
      expected_ = run_.stage().creatures();
    } else if (run_.cleared()) {
      return note(leg, "left out, since the stage is cleared by then");
    } else {
      settle();
      if (!leg.colour) leg.colour = colourForGoal();
      switchTo(*leg.colour);
      travel(leg);
      finish(leg);
    }
    proof_.played.push_back(leg);
  }

  /// Waits until a creature can be steered and nothing is falling.
  void settle() {
    std::vector<Box> before;
    for (int steps = 0, calm = 0; calm < kCalmSteps && !run_.cleared(); ++steps) {
      if (steps == kLongestSettling) throw LegFailure("no creature comes to rest to be steered");
      run_.hold(kNoKeys, 1);
      std::vector<Box> now;
      for (const Kind kind : {Kind::oPlayerParent, Kind::oDummyParent, Kind::oGem}) {
        std::ranges::copy(run_.boxesOf(kind), std::back_inserter(now));
      }
      const bool ready = run_.active() && inSight(run_.active()->position(), run_.camera());
      // The boxes must match those of the step before, six times in a row, with a steered creature
      // in sight. As there is nothing to compare the first step with, settling takes at least
      // seven steps, unless the stage is cleared.
      calm = ready && now == before ? calm + 1 : 0;
      before = std::move(now);
    }
    checkCounters();
  }

  // finish() lowers the expected number before it presses the key. If 3 creatures are left, a
  // blast makes that 2: counters at 2 are right, at 1 another creature has died, and at 3 nothing
  // was spent.
  void checkCounters() const {
    if (run_.creaturesLeft() < expected_)
      throw LegFailure("a creature, active or waiting, has died");
    if (run_.creaturesLeft() > expected_) throw LegFailure("the game refused the deed");
  }

  CreatureColour colourForGoal() const {
    for (const CreatureColour colour : kColourCycle) {
      const Instance* creature = run_.creature(colour);
      if (!creature) continue;
      const Space space = Course(run_, layout_, *creature, precision_).space();
      if (reaches(reachOf(space, *creature, Skill::perfect), {}, layout_)) return colour;
    }
    // If no creature can reach the goal, the active one is kept, and travel() then reports the
    // goal as out of reach.
    return *run_.activeColour();
  }

  void switchTo(CreatureColour colour) {
    // There are at most as many presses as colours, so a switch that never arrives ends in a
    // failure and not in an endless loop. Settling between presses also lets go of the key, which
    // makes the next press a new one.
    for (std::size_t turns = 0; run_.activeColour() != colour; ++turns) {
      if (turns == kColourCycle.size() || !run_.creature(colour)) {
        throw LegFailure("no creature of this colour is left");
      }
      run_.hold(kSwitchKey, hold_);
      settle();
    }
  }

  /// Steers the active creature to the end of the leg, whose cell may be moved a little.
  void travel(Leg& leg) {
    // The leg's cell may move twice, into reach and then to where the keys lead. The tolerance is
    // measured from the cell first asked for, so a shift of 1 and then one of 2 the same way is
    // refused as 3.
    const Leg asked = leg;
    const Instance& creature = *run_.active();
    const Space space = Course(run_, layout_, creature, precision_).space();
    const Reach reach = reachOf(space, creature, Skill::perfect);
    proof_.reachable = reach.air;
    if (!reaches(reach, leg, layout_)) moveIntoReach(leg, reach);

    // A perfect player may play comfortably too, and that search is the smaller one.
    std::optional<LegKeys> keys;
    if (precision_ == Precision::perfect) keys = keysFor(leg, creature, Precision::comfortable);
    // For a comfortable player this is the only search. For a perfect one it runs only if the
    // first search found nothing or missed the cell, and its keys are taken only if they end
    // strictly nearer.
    if (!keys || missOf(*keys, leg) > 0) {
      std::optional<LegKeys> finer = keysFor(leg, creature, precision_);
      if (finer && (!keys || missOf(*finer, leg) < missOf(*keys, leg))) keys = std::move(finer);
    }
    if (!keys || missOf(*keys, asked) > kCellTolerance) {
      throw LegFailure(
          "no keys found: too fine a jump, or hazards or a waiting creature bar the way" +
          (keys ? fmt::format("; the nearest cell is {},{}", keys->cell.x, keys->cell.y) : ""));
    }
    if (leg.deed != Deed::goal) leg.cell = keys->cell;
    if (leg.cell != asked.cell) note(asked, "played as " + leg.text());
    // This must come before steering, while the creature still stands where the leg begins.
    if (!reaches(reachOf(space, creature, Skill::modest), leg, layout_)) {
      fineLegs_.push_back(number_);
    }
    steer(*leg.colour, keys->steps);
  }

  /// The keys for a leg played in one way, if the coarse model knows a way to its cell.
  std::optional<LegKeys> keysFor(const Leg& leg, const Instance& creature, Precision precision) {
    // The parameter sets the clearance and the shortest hold of this search alone. Where a
    // creature must stand goes by precision_, so a perfect player's comfortable search aims at the
    // same pixel as the finer one.
    Course course(run_, layout_, creature, precision);
    const Space space = course.space();
    const Reach reach = reachOf(space, creature, Skill::perfect);
    if (!reaches(reach, leg, layout_)) return std::nullopt;
    const Compass compass(space, reach, targetsOf(leg, layout_), !leg.spendsCreature());
    // A perfect player waits at the very spot at which the coarse model has a creature wait.
    const bool toTheSpot = precision_ == Precision::perfect;
    return findLegKeys(course, compass, leg, layout_.goal, creature.position(), run_.camera(),
                       toTheSpot);
  }

  static int missOf(const LegKeys& keys, const Leg& leg) {
    return leg.deed == Deed::goal ? 0 : cellsBetween(keys.cell, leg.cell);
  }

  void moveIntoReach(Leg& leg, const Reach& reach) const {
    const std::vector<Point> cells = (leg.spendsCreature() ? reach.air : reach.ground).cells();
    // The goal can't be swapped for a nearby cell, so a goal leg out of reach fails at once.
    if (leg.deed == Deed::goal || cells.empty()) throw LegFailure("out of reach");
    const Point nearest =
        std::ranges::min(cells, {}, [&](Point cell) { return cellsBetween(cell, leg.cell); });
    if (cellsBetween(nearest, leg.cell) > kCellTolerance) {
      throw LegFailure(
          fmt::format("out of reach; the nearest cell is {},{}", nearest.x, nearest.y));
    }
    leg.cell = nearest;
  }

  void steer(CreatureColour colour, const std::vector<Keys>& steps) {
    // The trail begins with the starting position and is stored before the first step. A creature
    // that dies on the way therefore leaves the part that it went.
    Trail& trail = proof_.trails.emplace_back(Trail{colour, {run_.active()->position()}});
    for (const Keys keys : steps) {
      run_.hold(keys, 1);
      if (!run_.active()) throw LegFailure("the creature died on the way");
      trail.positions.push_back(run_.active()->position());
    }
  }

  void finish(const Leg& leg) {
    if (leg.deed == Deed::goal) {
      // The goal notices the creature in the next step, or once the last gem has fallen in.
      if (!run_.cleared()) run_.hold(run_.script().back().keys, 1);
      if (!run_.cleared()) settle();
      if (!run_.cleared()) throw LegFailure("the goal stays shut: a gem is missing");
      return checkCounters();
    }
    if (leg.spendsCreature() && !run_.cleared()) {
      // The last creature may be spent only if the stage is cleared already; otherwise the leg
      // fails before the key is pressed.
      if (--expected_ == 0) throw LegFailure("this spends the last creature");
      run_.hold(leg.deed == Deed::blast ? kBlastKey : kBlockKey, hold_);
    }
    settle();
  }

  void replayInLandscape() {
    constexpr std::uint64_t kOtherSeed = 2;
    Playthrough again(run_.game().content(), run_.stage(), Orientation::landscape, kOtherSeed);
    again.replay(proof_.keys);
    // Only the outcome is compared, not the positions on the way. The second run differs in
    // orientation and seed, so keys that depend on either can show up here.
    if (again.cleared() != proof_.cleared || again.creaturesLeft() != proof_.creaturesLeft) {
      proof_.failure = "the keys that work in portrait fail in landscape";
    }
  }

  void note(const Leg& leg, const std::string& what) {
    proof_.notes.push_back(fmt::format("leg {} ({}): {}", number_, leg.text(), what));
  }

  Layout layout_;
  Playthrough run_;
  Precision precision_;
  int hold_;      ///< The fewest steps that keys stay as they are.
  int expected_;  ///< The creatures that should be left by now.
  std::size_t number_ = 0;
  std::vector<std::size_t> fineLegs_;  ///< Those that a modest player could not make.
  Proof proof_;
};

}  // namespace

Proof prove(const Content& content, const Stage& stage, const Plan& plan, Precision precision) {
  return Prover(content, stage, precision).play(plan);
}

}  // namespace kablumers::route
