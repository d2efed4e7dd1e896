#pragma once

#include "legacy/kit/player.h"

namespace kablumers {

/// What the kit's player takes by touching it. Like all of the kit, it ignores the sound setting.
class Pickup : public KitPiece {
 public:
  Pickup(std::string_view picture, Effect effect) : KitPiece(picture), effect_(effect) {}

  void collide() override {
    forEachTouching<KitPlayer>(Kind::oPlayer, [&](KitPlayer& player) {
      reward(player);
      game().sound.play(nameOf(effect_));
      destroy();
    });
  }

 private:
  virtual void reward(KitPlayer& player) = 0;

  Effect effect_;
};

/// oCoin
class Coin : public Pickup {
 public:
  Coin() : Pickup("sKitCoin", Effect::sndCoin) {}

 private:
  static constexpr int kPoints = 50;

  void reward(KitPlayer& /*player*/) override { global().points += kPoints; }
};

/// oGoldHeart
class GoldHeart : public Pickup {
 public:
  GoldHeart() : Pickup("sGoldHeart", Effect::sndPowerUp) {}

 private:
  void reward(KitPlayer& player) override { player.hp = std::min(player.hp + 1, player.maxhp); }
};

}  // namespace kablumers
