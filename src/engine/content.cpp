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
  const std::string name = room.name;
  if (!rooms.try_emplace(name, std::move(room)).second) {
    throw std::runtime_error("two rooms are named " + name);
  }
}

}  // namespace kablumers
