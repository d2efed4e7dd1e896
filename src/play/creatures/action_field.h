#pragma once

#include "foundation/looks.h"
#include "play/creatures/active_creature.h"

namespace kablumers {

struct FieldLooks {
  Looks squares;          ///< An empty name hides the field.
  std::string_view dots;  ///< Empty for a field that ignores the field style.
  bool hiddenInCinema = false;
};

/// Follows an active creature on the 8 px grid, shows where its action will land, and puts the
/// block or blast there once the creature has gone.
class ActionField : public Object {
 public:
  enum class Trigger { none, block, kablume };

  ActionField(CreatureColour colour, const FieldLooks* looks) : colour_(colour), looks_(looks) {}

  void create() override;
  void endStep() override;

  Handle<ActiveCreature> owner;
  Trigger trigger = Trigger::none;

 private:
  void applyFieldStyle();

  CreatureColour colour_;
  const FieldLooks* looks_;
};

void addActionFields(ObjectRegistry& objects);

}  // namespace kablumers
