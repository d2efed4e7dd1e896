/*
 * Registers the kit's object kinds, pairing each with the class that runs it and, where needed, a
 * picture, a speed and a list of further kinds. Those lists matter to the rest of the kit, which
 * looks for floors, walls and platforms by kind and not by class.
 */
#include "legacy/kit/kit.h"

#include "legacy/kit/displays.h"
#include "legacy/kit/ghost.h"
#include "legacy/kit/hero.h"
#include "legacy/kit/lift.h"
#include "legacy/kit/pickups.h"
#include "legacy/kit/platforms.h"
#include "legacy/kit/player.h"

namespace kablumers {
namespace {

using enum Kind;

void addPlayers(ObjectRegistry& objects) {
  objects.add<oPlayer, KitPlayer>();
  objects.add<oSpritesy, FootSensor>();
  objects.add<oFistCheck, HeadProbe>();
  objects.add<oVorstPlayer, Hero>();
  objects.add<oStar, ThrownStar>();
  objects.add<o8DirectionPlayer, Ghost>();
  objects.add<oPathfinder, Pathfinder>();
}

void addPieces(ObjectRegistry& objects) {
  objects.add<oSemiSolid, KitPiece>({}, "sSemiSolid");
  objects.add<oRealSemiSolid, KitPiece>({oSemiSolid}, "sRealSemiSolid");
  objects.add<oLadder, KitPiece>({}, "sLadder");
  // No speed is given here, so Carrier's default of zero stands and the foot sensor reports no
  // movement.
  objects.add<oHPlatform, Carrier>({oSemiSolid}, "sHPlatform");
  objects.add<oVPlatform, Carrier>({oSemiSolid}, "sVPlatform");

  // FootSensor reads what it touches under oHPlatform and oVPlatform as a Carrier, and the kinds
  // listed with either of them here are of that class.
  objects.add<oBackandForthPlatform, BackAndForthPlatform>({oSolid, oSemiSolid, oHPlatform});
  objects.add<oUpandDownPlatform, UpAndDownPlatform>({oSolid, oSemiSolid, oVPlatform});
  // A conveyor has a speed but no step of its own, so it stays in place while its riders move.
  objects.add<oConveyorRight, Carrier>({oSolid, oSemiSolid, oHPlatform}, "sConveyorRight",
                                       kRight * kKitSpeed);
  objects.add<oConveyorLeft, Carrier>({oSolid, oSemiSolid, oHPlatform}, "sConveyorLeft",
                                      kLeft * kKitSpeed);

  objects.add<oElevatorObject, Lift>();
  objects.add<oElevatorBit, LiftPart>({oSemiSolid});
  // A plain piece that does not follow the lift, unlike oElevatorBit. Hero::dropThrough refuses to
  // drop through this kind.
  objects.add<oElevatorBitBottom, KitPiece>({oSemiSolid}, "sElevatorBit");
  objects.add<oBox, Crate>({oSolid, oSemiSolid});
  objects.add<oCoin, Coin>();
  objects.add<oGoldHeart, GoldHeart>();
}

void addDisplays(ObjectRegistry& objects) {
  objects.add<oHealthController, HeartColumn>();
  objects.add<oHealthBarController, HealthBar>();
  objects.add<oGameController, ScoreLine>();
  objects.add<oSurfaceMaster, SurfaceHolder>();
}

}  // namespace

void addKit(ObjectRegistry& objects) {
  addPlayers(objects);
  addPieces(objects);
  addDisplays(objects);
}

}  // namespace kablumers
