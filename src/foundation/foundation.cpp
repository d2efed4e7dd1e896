/*
 * Registers the start-up and overlay objects under their kinds, then the rooms that open on them.
 * Three of the four rooms are handed the kind of an object registered above them.
 */
#include "foundation/foundation.h"

#include "foundation/overlays/console.h"
#include "foundation/overlays/fades.h"
#include "foundation/overlays/messages.h"
#include "foundation/overlays/save_notice.h"
#include "foundation/overlays/scanlines.h"
#include "foundation/overlays/screenshot_key.h"
#include "foundation/startup/desktop_startup.h"
#include "foundation/startup/language_screen.h"
#include "foundation/startup/phone_startup.h"

namespace kablumers {

void addFoundation(Content& content) {
  using enum Kind;
  ObjectRegistry& objects = content.objects;
  objects.add<oNewSetupAndroid, PhoneStartup>();
  objects.add<oGameSetup, DesktopStartup>();
  objects.add<oLanguageSet, LanguageScreen>();
  objects.add<oScanlines, Scanlines>();
  objects.add<oNewMessenger, StageMessage>();
  objects.add<oMessenger, MenuMessage>();
  objects.add<oWhiteOut, WhiteOut>();
  objects.add<oFadeIn, FadeIn>();
  objects.add<oScreenshotObject, ScreenshotKey>();
  objects.add<oConsole, Console>();
  objects.add<oSaveNotice, SaveNotice>();

  // This room is given a function instead of an object and only passes on to the phone start-up.
  // The Game constructor enters it by name, so the content must have it before a Game is built.
  content.addRoom(
      screenRoom(Room::rm_init, kWindow, [](Game& game) { game.goTo(Room::rNewSetupRoom); }));
  content.addRoom(screenRoom(Room::rNewSetupRoom, kWindow, oNewSetupAndroid));
  content.addRoom(screenRoom(Room::rSetupRoom, kPlayArea, oGameSetup));
  content.addRoom(screenRoom(Room::rLanguageSet, kPlayArea, oLanguageSet));
}

}  // namespace kablumers
