#pragma once

#include <optional>

#include "foundation/object.h"
#include "play/creatures/creature_colour.h"

namespace kablumers {

/// Asks for the next creature of a colour.
struct CreatureRequest {
  CreatureColour colour;
  bool waiting = false;

  bool operator==(const CreatureRequest&) const = default;
};

/// oKablumerGameController: sets a stage up, supplies its creatures, sees that one of them has
/// control, and notices when none is left.
class StageController : public Object {
 public:
  void create() override;
  void inputEvents() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void drawOverlay(Canvas& canvas) override;

  /// The creatures of a colour that are still to play, the one on the stage included.
  int counter(CreatureColour colour) const { return counters_[indexOf(colour)]; }
  const ByColour<int>& counters() const { return counters_; }

  /// The one slot for a request, served in the next step. A later request replaces an earlier one.
  std::optional<CreatureRequest> chargeit;
  /// The next waiting creature that is made, or else the next that is found, gets control.
  bool extranote = false;

 private:
  void dressStage();
  void findStartPositions();
  void saveContinuePoint();
  void serve(CreatureRequest request);
  void fillVacancy();
  void replaceMissing(CreatureColour colour);

  ByColour<int> beginCounts_{};
  ByColour<int> counters_{};
  ByColour<Point> starts_{};
  ByColour<int> stepsMissing_{};
  int firsttimer_ = 0;     ///< Steps before the first creature gets control.
  int noplayertimer_ = 0;  ///< Steps in a row without an active creature.
  int thislevel_ = 0;
};

/// Puts a request into the stage controller's slot.
void requestCreature(Game& game, CreatureRequest request);

}  // namespace kablumers
