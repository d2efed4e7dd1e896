/*
 * Fires bullets from turrets at a steady rhythm and follows each one until it is stopped. A turret
 * counts down in step(), animates its charging and hands the new bullet its velocity and a handle
 * to itself. The bullet moves first and then checks for blocks and the room's edge, while
 * collide() looks for stoppers.
 */
#include "play/hazards/turret.h"

#include "play/piece.h"

namespace kablumers {
namespace {

using enum Graphics;

constexpr SuffixedLooks kTop{"sTurretBlasterTop"};
constexpr SuffixedLooks kBottom{"sTurretBlasterBottom"};
// Four modes name these two pictures by the wall that the turret hangs on, not by where it fires.
constexpr SuffixedLooks kLeftward{"sTurretBlasterLeft",
                                  {{cga, "sTurretBlasterRightCGA"},
                                   {cgab, "sTurretBlasterRightCGAB"},
                                   {bit1, "sTurretBlasterRight1Bit"},
                                   {shadow, "sTurretBlasterRightShadow"}}};
constexpr SuffixedLooks kRightward{"sTurretBlasterRight",
                                   {{cga, "sTurretBlasterLeftCGA"},
                                    {cgab, "sTurretBlasterLeftCGAB"},
                                    {bit1, "sTurretBlasterLeft1Bito"},
                                    {shadow, "sTurretBlasterLeftShadow"}}};
constexpr SuffixedLooks kBullet{"sKablumerBullet", {{shadow, "sKablumersBulletShadow"}}};

}  // namespace

void Turret::create() {
  setMask(kTile);
  setDepth(depth::piece);
  setPicture(looks_[global().gamegraphics]);
  animationSpeed = 0;
}

void Turret::step() {
  constexpr int kChargingSteps = 12;
  constexpr int kChargedFrame = 7;
  // The frame rises by half a step at a time, from 1 when the timer is at 12 to 7 when it is at 0.
  if (--timer <= kChargingSteps) frame = kChargedFrame - timer / 2.0;
  if (timer >= 0) return;
  frame = 0;
  // The shot comes at -1, so restarting from `interval` - 1 puts exactly `interval` steps between
  // shots. With the default of 36, the first shot comes in step 37 and the next in step 73.
  timer = interval - 1;
  auto& bullet = game().create<Bullet>(Kind::oBullet, position());
  bullet.velocity = {zxvel, zyvel};
  bullet.turret = *this;
}

void Bullet::create() {
  setMask({5, 5, 6, 6});
  setDepth(depth::bullet);
  setPicture(kBullet[global().gamegraphics]);
  animationSpeed = global().gamegraphics == neon ? 0.25 : 0.5;
}

void Bullet::step() {
  moveBy(velocity);
  ++timeline_;
  // Once set, this stays set: a bullet that has passed through a block remains harmless beyond it.
  flagnone = flagnone || touches(Kind::oSteelBlock) || touches(Kind::oImpassableBlock);
  if (!box().overlaps(Box::at({}, game().room().size))) destroy();
}

void Bullet::collide() {
  // The age test spares the bullet until its second step, and the last argument leaves its own
  // turret out of the search.
  if (timeline_ > 1 && game().instances().anyIn(box(), Kind::bulletStopper, turret.get()))
    destroy();
}

void Bullet::draw(Canvas& canvas) {
  constexpr double kFaint = 0.35;
  canvas.sprite(*picture(), position(), {.frame = frame, .alpha = flagnone ? kFaint : 1});
}

void addTurrets(ObjectRegistry& objects) {
  using enum Kind;
  constexpr int kBulletSpeed = 4;
  // Turrets are stoppers themselves, so one turret blocks the bullets of another.
  const std::vector<Kind> families = solid({bulletStopper});
  // At 4 px a step, the default intervals space the bullets 144 px apart for vertical turrets and
  // 96 px for horizontal ones.
  objects.add<oTurretBlasterTop, Turret>(families, 36, kDown * kBulletSpeed, &kTop);
  objects.add<oTurretBlasterBottom, Turret>(families, 36, kUp * kBulletSpeed, &kBottom);
  objects.add<oTurretBlasterLeft, Turret>(families, 24, kLeft * kBulletSpeed, &kLeftward);
  objects.add<oTurretBlasterRight, Turret>(families, 24, kRight * kBulletSpeed, &kRightward);
  objects.add<oBullet, Bullet>({hazard});
}

}  // namespace kablumers
