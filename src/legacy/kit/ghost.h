#pragma once

#include "legacy/kit/piece.h"

namespace kablumers {

/// o8DirectionPlayer: floats wherever the arrow keys lead it, and is outlined while the stage
/// builder's cursor has it selected.
class Ghost : public KitPiece {
 public:
  Ghost() : KitPiece("sGhostPlayerRight") {}

  void step() override;
  void draw(Canvas& canvas) override;

  bool rightclickaction = false;  ///< Orders a journey to the cursor.

 private:
  void orderJourney();
};

/// oPathfinder: the first node of a search for a way, which nothing carries on.
class Pathfinder : public Object {
 public:
  Point dest;
  Point present;
  Handle<> grandfather;
  Handle<> father;
  int generation = 1;
};

}  // namespace kablumers
