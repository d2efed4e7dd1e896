#include "route/proof/playthrough.h"

#include "flow/stages/stage_room.h"
#include "flow/stages/stage_table.h"
#include "route/model/plan.h"

namespace kablumers::route {
namespace {

constexpr std::array<Kind, kCreatureColourCount> kActiveKinds{
    Kind::oRealPlayer, Kind::oPinkPlayer, Kind::oGreenPlayer, Kind::oBluePlayer,
    Kind::oDeepBluePlayer};

}  // namespace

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
  return 0; //COUNTERS
}

std::optional<CreatureColour> Playthrough::activeColour() const {
  for (const CreatureColour colour : kColours) {
    if (game_.exists(kActiveKinds[indexOf(colour)])) return colour;
  }
  return std::nullopt;
}

const Instance* Playthrough::creature(CreatureColour colour) const {
  const Instance* steered = game_.first(kActiveKinds[indexOf(colour)]);
  return steered ? steered : game_.first(kWaitingKinds[indexOf(colour)]);
}

std::vector<Box> Playthrough::boxesOf(Kind family) const {
  std::vector<Box> boxes;
  for (const Instance* instance : game_.instances().all(family)) boxes.push_back(instance->box());
  return boxes;
}

std::vector<const Instance*> Playthrough::deadlyHazards() const {
  std::vector<const Instance*> deadly;
  for (const Instance* hazard : game_.instances().all(Kind::hazard)) { //HAZARD
    deadly.push_back(hazard);
  }
  return deadly;
}

bool inSight(Point position, const View& camera) {
  return camera.region.contains(position) && position.x != camera.region.left &&
         position.y != camera.region.top;
}

}  // namespace kablumers::route
