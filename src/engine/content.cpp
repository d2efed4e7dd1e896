/*
 * Fills the content from the baked indexes and registers rooms by unique name.
 */
#include "engine/content.h"

#include <stdexcept>

#include "engine/files.h"

namespace kablumers {

void Content::loadAssets(const std::string& folder) {
  assetsFolder = folder;
  try {
    pictures = PictureCatalog::parse(readFile(folder + "/pictures.txt"));
    sounds = parseSoundCatalog(readFile(folder + "/sounds.txt"));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string("cannot read the game's assets: ") + error.what());
  }
}

void Content::addRoom(RoomSetup room) {
  const auto [slot, isNew] = rooms.try_emplace(room.name);
  // On a duplicate the room already registered stays as it was, because the new one is moved in
  // only after this check.
  if (!isNew) throw std::runtime_error("two rooms are named " + room.name);
  slot->second = std::move(room);
}

}  // namespace kablumers
