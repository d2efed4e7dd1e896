/*
 * Keeps track of the platform speeds, ladder and floor under a player. The step follows an oPlayer
 * if there is one and clears what is no longer touched, while the collision handler fills in the
 * speeds.
 */
#include "legacy/kit/foot_sensor.h"

#include "legacy/kit/platforms.h"

namespace kablumers {

FootSensor& FootSensor::of(Game& game, Point at) {
  auto* sensor = game.first<FootSensor>(Kind::oSpritesy);
  return sensor ? *sensor : game.create<FootSensor>(Kind::oSpritesy, at);
}

void FootSensor::create() {
  // It stands a whole picture's height below a player, whose own position is at its middle.
  setMask({-6, -8, 12, 1});
}

void FootSensor::step() {
  if (const Instance* player = game().first(Kind::oPlayer)) {
    moveTo(player->position() + kDown * player->picture()->size.height);
  }
  // The speed is dropped only once contact is lost, so it holds between collisions.
  if (!touches(Kind::oHPlatform)) hvel = 0;
  if (!touches(Kind::oVPlatform)) vvel = 0;
  onladder = touches(Kind::oLadder);
  semisolid = onladder && floorAt(*this);
}

void FootSensor::collide() {
  forEachTouching<Carrier>(Kind::oHPlatform, [&](const Carrier& under) { hvel = under.speed().x; });
  forEachTouching<Carrier>(Kind::oVPlatform, [&](const Carrier& under) { vvel = under.speed().y; });
}

}  // namespace kablumers
