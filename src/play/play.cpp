/*
 * Registers the classes behind the kinds of a stage, group by group. Each call of add names the
 * kind and the class as template arguments, then lists the families that the piece answers to,
 * then passes what is left to the constructor. Other code finds pieces through those families, so
 * leaving one out changes behaviour far from here: a pressure button, for example, notices
 * creatures by oPlayerParent and oDummyParent.
 */
#include "play/play.h"

#include "play/camera/marker.h"
#include "play/creatures/action_field.h"
#include "play/creatures/active_creature.h"
#include "play/creatures/blast.h"
#include "play/creatures/waiting_creature.h"
#include "play/gems/gems.h"
#include "play/hazards/crawler.h"
#include "play/hazards/spikes.h"
#include "play/hazards/turret.h"
#include "play/lasers/beam.h"
#include "play/lasers/beam_controls.h"
#include "play/secrets/disks.h"
#include "play/secrets/portal.h"
#include "play/stage_controller.h"
#include "play/terrain/blocks.h"
#include "play/terrain/creature_blocks.h"
#include "play/terrain/debris.h"
#include "play/terrain/goal.h"
#include "play/terrain/pads.h"
#include "play/weather/decals.h"
#include "play/weather/summer.h"
#include "play/weather/winter.h"

namespace kablumers {
namespace {

using enum Kind;

void addControl(ObjectRegistry& objects) {
  objects.add<oKablumerGameController, StageController>();
  objects.add<oIndicator, Marker>();
  objects.add<oFakeIndicator, DragTarget>();
  objects.add<oIndicator2, CinemaCamera>();
  // A bare Object, because its presence is what counts: StageController then aims the views at
  // oIndicator2 and draws no counters.
  objects.add<oCinemaObject, Object>();
}

// The colour is a template argument because the kinds taken from it are template arguments of add
// in turn and must be constants.
template <CreatureColour Colour>
void addColour(ObjectRegistry& objects) {
  objects.add<kindsOf(Colour).active, ActiveCreature>({oPlayerParent, collector}, Colour);
  objects.add<kindsOf(Colour).waiting, WaitingCreature>({oDummyParent, collector}, Colour);
}

void addCreatures(ObjectRegistry& objects) {
  addColour<CreatureColour::red>(objects);
  addColour<CreatureColour::pink>(objects);
  addColour<CreatureColour::green>(objects);
  addColour<CreatureColour::blue>(objects);
  addColour<CreatureColour::deepBlue>(objects);
  objects.add<oDummyParent, BareWaitingCreature>({collector});
  objects.add<oDummyRealDummy, FrozenBody>();
  objects.add<oFaceSwitcher, Zone>();
  addActionFields(objects);
  addBlasts(objects);
}

void addTerrain(ObjectRegistry& objects) {
  addBlocks(objects);
  addCreatureBlocks(objects);
  addPads(objects);
  objects.add<oTarget, Goal>(solid({bulletStopper}));
  objects.add<oGemTarget, GemGoal>(solid({bulletStopper}));
  // One class serves both kinds; the pointer tells them apart.
  objects.add<oParticle, Debris>({}, &Debris::kParticle);
  objects.add<oNewParticle, Debris>({}, &Debris::kNewParticle);
}

void addHazards(ObjectRegistry& objects) {
  addSpikes(objects);
  addTurrets(objects);
  objects.add<oFizzlet, Crawler>();
  objects.add<oFakeFizzlet, CrawlerSting>({hazard});
  addBeams(objects);
  addBeamControls(objects);
}

void addTreasures(ObjectRegistry& objects) {
  addGems(objects);
  addDisks(objects);
  objects.add<oPortalDo, Portal>();
  objects.add<oDamnYou, PortalCover>();
}

void addWeather(ObjectRegistry& objects) {
  // StageController::dressStage creates this controller in the grass graphics mode, and the winter
  // one in the winter mode.
  objects.add<oGrassController, Summer>();
  objects.add<oClouds, Cloud>();
  objects.add<oWinterController, Winter>();
  objects.add<oSnowflake, Snowflake>();
  objects.add<oGrassImage, Decal>();
  objects.add<oSnowImage, Decal>();
  objects.add<oSnowImageSpecial, Decal>();
}

}  // namespace

void addPlay(Content& content) {
  addControl(content.objects);
  addCreatures(content.objects);
  addTerrain(content.objects);
  addHazards(content.objects);
  addTreasures(content.objects);
  addWeather(content.objects);
}

}  // namespace kablumers
