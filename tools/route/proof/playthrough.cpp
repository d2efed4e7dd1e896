/*
 * Runs a stage in the game step by step and records the keys of each step, so that another run can
 * replay them. The queries read the game as the last step left it.
 */
#include "route/proof/playthrough.h"

#include <numeric>

#include "flow/stages/stage_room.h"
#include "flow/stages/stage_table.h"
#include "play/hazards/hazard.h"
#include "play/stage_controller.h"

namespace kablumers::route {
// The stage is kept by reference and must outlive the run, since entering it anew reads it again.
Playthrough::Playthrough(const Content& content, const Stage& stage, Orientation orientation,
                         std::uint64_t seed)
    : stage_(stage), game_(content, "", seed) {
  game_.global.orientation = orientation;
  enterStage();
}

void Playthrough::enterStage() {
  game_.global.gamemode = stage_.id.mode;
  game_.global.level = stage_.id.number;
  fitGraphicsToMode(game_.global);
  game_.enterRoom(stageRoom(stage_));
}

// All playing comes through here, so the script has one moment for each step. Entering the stage
// anew is recorded with its step; the entry in the constructor is not, because a new run makes
// that one itself.
void Playthrough::play(Moment moment) {
  if (moment.entersStage) enterStage();
  game_.step({.keys = keyboardFor(moment.keys)});
  script_.push_back(moment);
}

void Playthrough::hold(Keys keys, int steps) { replay(KeyScript(steps, {keys})); }

void Playthrough::replay(const KeyScript& script) {
  for (const Moment moment : script) play(moment);
}

int Playthrough::creaturesLeft() const {
  // Without a controller the sum is 0, the same as when no creature is left.
  const auto* controller = game_.first<StageController>(Kind::oKablumerGameController);
  return controller ? std::reduce(controller->counters().begin(), controller->counters().end()) : 0;
}

std::optional<CreatureColour> Playthrough::activeColour() const {
  for (const CreatureColour colour : kColourCycle) {
    if (game_.exists(kindsOf(colour).active)) return colour;
  }
  return std::nullopt;
}

const Instance* Playthrough::creature(CreatureColour colour) const {
  const Instance* steered = game_.first(kindsOf(colour).active);
  return steered ? steered : game_.first(kindsOf(colour).waiting);
}

std::vector<Box> Playthrough::boxesOf(Kind family) const {
  std::vector<Box> boxes;
  for (const Instance* instance : game_.instances().all(family)) boxes.push_back(instance->box());
  return boxes;
}

std::vector<const Instance*> Playthrough::deadlyHazards() const {
  std::vector<const Instance*> deadly;
  for (const Hazard* hazard : game_.all<Hazard>(Kind::hazard)) {
    if (!hazard->flagnone) deadly.push_back(hazard);
  }
  return deadly;
}

bool inSight(Point position, const View& camera) {
  // The left and top edges count as out of sight: with the region's left at 100, a creature at x
  // 100 is outside, and at 101 it can be inside.
  return camera.region.contains(position) && position.x != camera.region.left &&
         position.y != camera.region.top;
}

}  // namespace kablumers::route
