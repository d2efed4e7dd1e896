#pragma once

#include "engine/ini_store.h"
#include "foundation/object.h"

namespace kablumers {

/// oSaveNotice: tells the player, for a few seconds and over whatever is going on, that the save
/// file could not be read or written. The scanline overlay makes it, once a run.
class SaveNotice : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  IniTrouble trouble = IniTrouble::unwritable;

 private:
  int timer_ = 6 * World::kNormalSpeed;
};

}  // namespace kablumers
