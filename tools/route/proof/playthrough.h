#pragma once

#include "flow/stages/stage.h"
#include "foundation/game.h"
#include "route/proof/key_script.h"

namespace kablumers::route {

/// A stage played in the real game, with a record of the keys.
class Playthrough {
 public:
  Playthrough(const Content& content, const Stage& stage,
              Orientation orientation = Orientation::portrait, std::uint64_t seed = 1);

  void play(Moment moment);
  void hold(Keys keys, int steps);
  void replay(const KeyScript& script);

  const KeyScript& script() const { return script_; }
  const Stage& stage() const { return stage_; }
  const Game& game() const { return game_; }

  bool cleared() const { return game_.exists(Kind::oWinObject); }
  /// The sum of the colour counters.
  int creaturesLeft() const;
  const Instance* active() const { return game_.first(Kind::oPlayerParent); }
  std::optional<CreatureColour> activeColour() const;
  /// The colour's active or waiting creature.
  const Instance* creature(CreatureColour colour) const;
  const View& camera() const { return game_.views[1]; }

  std::vector<Box> boxesOf(Kind family) const;
  /// The members of the hazard family that kill just now.
  std::vector<const Instance*> deadlyHazards() const;

 private:
  void enterStage();

  const Stage& stage_;
  Game game_;
  KeyScript script_;
};

/// Whether a creature at this position takes acting steps under this camera.
bool inSight(Point position, const View& camera);

}  // namespace kablumers::route
