#pragma once

#include "foundation/input_reader.h"
#include "legacy/kit/adventurer.h"

namespace kablumers {

/// oVorstPlayer: a hero on the kit's floors who is steered by the game's buttons. KABLUME swings
/// his sword and BLOCK throws a star.
class Hero : public Adventurer {
 public:
  void create() override;
  void step() override;

  bool temppause = false;  ///< Skips one reading of the input.
  int knockback = 0;       ///< Pixels that he is still to be pushed back.
  bool ganis = false;      ///< Ends him.

 private:
  void fight();
  void throwStar();
  void jump();
  void placeSensor();
  void walk();
  void walkToward(Facing side, int pixels);
  bool unsupported() const;
  void fall();
  void dropThrough();
  void land();
  void recoil();
  void choosePicture();
  bool movable() const { return swordtimer_ == 0; }
  /// A swing on the ground roots him to the spot.
  bool immobile() const { return !movable() && !jumping_ && !falling_; }

  InputFlags input_;
  double vvel_ = 1;
  bool falling_ = false;
  bool oktojump_ = false;  ///< He stood ready to jump in the step before.
  int hgo_ = 0;            ///< Pixels walked without a stop.
  int shoottimer_ = 0;     ///< Steps until he can throw again.
  int swordtimer_ = 0;     ///< Steps left of a swing.
};

/// oStar: what the hero throws. It has no rules of its own, and so hangs in the air.
class ThrownStar : public KitPiece {
 public:
  ThrownStar() : KitPiece("sStar") {}

  Facing going = Facing::right;
};

}  // namespace kablumers
