#pragma once

#include <string>

#include "engine/ini_store.h"
#include "engine/world.h"
#include "foundation/globals.h"
#include "foundation/kinds.h"
#include "foundation/rooms.h"

namespace kablumers {

/// One run of Kablumers: a world with its globals and its save file.
class Game : public World {
 public:
  /// Launches the game. With an empty `saveFolder` nothing is read from disk or written to it.
  Game(const Content& content, const std::string& saveFolder, std::uint64_t seed);

  /// The world of a room or object of this game is always a Game.
  static Game& of(World& world) { return static_cast<Game&>(world); }

  IniFile openSave() { return IniFile(save_); }
  /// What kept the save file from being read or written, once a run, for the player to be told.
  std::optional<IniTrouble> untoldSaveTrouble() { return save_.untoldTrouble(); }
  /// The settings file of an earlier game, which one superseded menu still reads.
  IniStore oldSettings() const;

  void goTo(Room room) { goToRoom(nameOf(room)); }
  /// Plays an effect unless sounds are switched off.
  void playEffect(Effect effect);

  /// In portrait the view behind the console; on the menus the only one.
  View& frameView() { return views[0]; }
  /// The view that shows a stage.
  View& playView() { return views[1]; }

  Globals global;

 private:
  std::string pathOf(const char* file) const;

  std::string saveFolder_;
  IniStore save_;
};

}  // namespace kablumers
