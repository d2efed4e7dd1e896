/*
 * Opens the save, enters the first room and filters effects by the sound setting.
 */
#include "foundation/game.h"

namespace kablumers {

// The initialiser of save_ calls pathOf, which reads saveFolder_, so saveFolder_ must stay
// declared before save_.
Game::Game(const Content& content, const std::string& saveFolder, std::uint64_t seed)
    : World(content, seed), saveFolder_(saveFolder), save_(pathOf("kablumers.ini")) {
  enterRoom(nameOf(Room::rm_init));
}

IniStore Game::oldSettings() const { return IniStore(pathOf("wrvgsys.ini")); }

std::string Game::pathOf(const char* file) const {
  return saveFolder_.empty() ? "" : saveFolder_ + "/" + file;
}

void Game::playEffect(Effect effect) {
  if (global.sounds == Switch::on) sound.play(nameOf(effect));
}

}  // namespace kablumers
