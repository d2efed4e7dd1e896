/*
 * Ties object kinds to the classes that carry them out, so that creating a kind by name yields the
 * right object. addLegacy() is the one entry point: it hands the whole content to the menus and
 * the builder, and just the object registry to the other groups.
 */
#include "legacy/legacy.h"

#include "legacy/animations/animations.h"
#include "legacy/builder/builder.h"
#include "legacy/creatures/blue_copies.h"
#include "legacy/creatures/figures.h"
#include "legacy/dialog/dialog_controller.h"
#include "legacy/kit/kit.h"
#include "legacy/menus/legacy_menus.h"
#include "legacy/pause_and_win/debug_menu.h"
#include "legacy/pause_and_win/game_menu.h"
#include "legacy/pause_and_win/old_pauses.h"
#include "legacy/pause_and_win/old_wins.h"

namespace kablumers {
namespace {

using enum Kind;

void addPausesAndWins(ObjectRegistry& objects) {
  objects.add<oGemPauseController, MenuPause>();
  // EndlessPause creates oDialogController and oPauseMenu by kind, and GameMenu looks for
  // oPauseController2 to end the pause, so these three registrations depend on one another.
  objects.add<oPauseController2, EndlessPause>();
  objects.add<oPauseFlash, PauseFlash>();
  objects.add<oPauseMenu, GameMenu>();
  objects.add<oPauseMenu4, DebugMenu>();
  objects.add<oWinHelper, WinSketch>();
  objects.add<oWinObjectICEBACKUP, PlainWin>();
}

void addCreatures(ObjectRegistry& objects) {
  // The kinds in braces are further ones to find the object under: OldPause::resume() reaches
  // EarlyBlue through oPlayerParent.
  objects.add<oBluePlayerFucked, KeypadBlue>({oPlayerParent, collector});
  objects.add<object136, EarlyBlue>({oPlayerParent, collector});
  objects.add<oWhitePlayer, MirrorFigure>();
  objects.add<oGreenDummyJump, CinemaFigure>();
  objects.add<oRealPlayerIdle, IdleFigure>();
  objects.add<oRealPlayerEmbryo, Embryo>();
}

void addAnimations(ObjectRegistry& objects) {
  objects.add<oTitleScreenArrowLeft, TitleArrow>();
  objects.add<oBlackIris, OpeningIris>();
  objects.add<oBlackIris2, ClosingIris>();
}

}  // namespace

void addLegacy(Content& content) {
  addLegacyMenus(content);
  addPausesAndWins(content.objects);
  addCreatures(content.objects);
  addAnimations(content.objects);
  addBuilder(content);
  addKit(content.objects);
  content.objects.add<oDialogController, DialogController>();
}

}  // namespace kablumers
