/*
 * Fills the globals from the save file, then resets what belongs to a single run. Settings load
 * through their own objects; bindings, version, unlock and skips share one open file.
 */
#include "foundation/startup/start_run.h"

#include "foundation/save/settings.h"

namespace kablumers {
namespace {

void loadSettings(Game& game) {
  for (const auto& onOrOff : {setting::scanlines, setting::sounds, setting::grid, setting::music}) {
    onOrOff.load(game);
  }
  setting::gamegraphics.load(game);
  setting::screenmode.load(game);
  setting::field.load(game);
  setting::controls.load(game);
  setting::language.load(game);
}

void loadBindings(const IniFile& file, Bindings& bindings) {
  for (const Button button : kButtons) {
    const Binding& standard = kDefaultBindings[button];
    bindings[button].pad = file.whole(save::pad(button), standard.pad);
    bindings[button].board = file.whole(save::board(button), standard.board);
    // Which actions are in use comes from the defaults table, so a save file cannot change it.
    bindings[button].inuse = standard.inuse;
  }
}

}  // namespace

void startRun(Game& game, double assumedVersion) {
  Globals& global = game.global;
  loadSettings(game);
  IniFile file = game.openSave();
  loadBindings(file, global.bindings);
  global.version = file.number(save::version, assumedVersion);
  file.write(save::unlock(GameMode::normal, 1), 1);
  // Writes back what it read: an existing count is kept, and a file without one receives the
  // initial count.
  file.write(save::skips, file.number(save::skips, save::kInitialSkips));

  global.newcoinset = global.accessgems = false;
  global.coinflagforclear = global.coinflagforpar = false;
  global.seenintro = false;
  global.pov = global.pos = true;
  global.levelset = 1;

  game.display.windowSize.reset();
  // The check keeps a repeated call from adding a second overlay.
  if (!game.exists(Kind::oScanlines)) game.create(Kind::oScanlines);
}

}  // namespace kablumers
