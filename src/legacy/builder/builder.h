#pragma once

#include "engine/content.h"
#include "foundation/object.h"

namespace kablumers {

/// oBuildingRoomObject: the stage builder. O starts a test play of what has been placed, and P
/// returns to editing.
class StageBuilder : public Object {
 public:
  void create() override;
  void inputEvents() override;

 private:
  void startTestPlay();
  void returnToEditing();
  void restoreEditingLayout();
  void removeAll(Kind family);

  bool testing_ = false;
};

/// Adds the builder's room and all its objects.
void addBuilder(Content& content);

}  // namespace kablumers
