#pragma once

#include "route/proof/prover.h"

namespace kablumers::route {

/// All that the finder can say about a stage and its designer's plan.
struct Assessment {
  /// `plan` may be empty. With an `effort` of 0 there is no search.
  Assessment(const Content& content, const Stage& assessed, const Plan& plan, int effort);

  /// Whether the plan clears the stage and reaches its target.
  bool solved() const;
  int costOfClear(const Proof& clear) const { return stage.creatures() - clear.creaturesLeft; }
  /// The cheapest route that was played to the goal: the search's or else the plan's.
  const Proof* bestKnown() const;
  /// Whether a route of this cost would leave more than the target: an expert target is exact.
  bool tooCheap(int cost) const;

  const Stage& stage;
  std::optional<int> target;  ///< The test stage has none.
  int budget;                 ///< The creatures that an expert clear may spend.
  bool searched;
  std::optional<Point> leak;
  std::optional<CreatureColour> unsafePad;
  std::optional<Proof> proof;    ///< Of the plan.
  std::optional<Plan> cheapest;  ///< Of the search, in the coarse model.
  std::optional<Proof>
      shortcut;  ///< The cheapest of the search's routes that holds and beats the plan.
  std::string whyUnconfirmed;  ///< What stopped `cheapest` in the real game, if anything did.
  /// The shortcut played comfortably, as a solution must be, if that clears the stage too.
  std::optional<Proof> comfortableShortcut;

 private:
  void search(const Content& content, int effort);
  /// Plays the routes that would be the best known, and returns the cells at which they failed.
  std::vector<Point> confirm(const Content& content, const std::vector<Plan>& routes);
};

}  // namespace kablumers::route
