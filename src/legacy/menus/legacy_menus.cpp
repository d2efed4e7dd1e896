/*
 * Registers the older menus under their kinds, so that each can be created by kind like any other
 * object.
 */
#include "legacy/menus/legacy_menus.h"

#include "legacy/menus/early_title.h"
#include "legacy/menus/hold_to_set.h"
#include "legacy/menus/stage_pickers.h"
#include "legacy/menus/superseded_shops.h"
#include "legacy/menus/superseded_titles.h"

namespace kablumers {

void addLegacyMenus(Content& content) {
  using enum Kind;
  ObjectRegistry& objects = content.objects;
  objects.add<object118, EarlyTitle>({titleMenu});
  objects.add<object214, TitleBeforeExtend>({titleMenu});
  objects.add<object215, TitleBeforeMarker>({titleMenu});
  objects.add<oTitleScreenObject_old, TitleWithCredits>({titleMenu});
  // The three shops are one class and differ just in the rules passed along here. A change to
  // GraphicsShop therefore reaches all three, while a change to one shop belongs in its rules.
  objects.add<object167, GraphicsShop>({}, shopBeforeDisks());
  objects.add<oSpecialObjectWatchYourselfCounselor, GraphicsShop>({}, shopBeforeSecondaryModes());
  objects.add<oSpecialObjectPreFuckery, GraphicsShop>({}, firstShop());
  objects.add<oLevelSelectBackup, TextStageGrid>();
  objects.add<oLevelSelectObject, PracticePicker>();
  objects.add<oCorvanaJoystickSetup, HoldToSetJoystick>();
  objects.add<oCorvanaKeyboardSetup, HoldToSetKeyboard>();
}

}  // namespace kablumers
