#pragma once

#include <string>

#include "engine/object_registry.h"
#include "engine/picture_catalog.h"
#include "engine/room.h"
#include "engine/sound_catalog.h"

namespace kablumers {

/// All that a game is made of. Once put together it never changes, so any number of worlds can
/// share it.
struct Content {
  /// Reads the indexes of the baked pictures and sounds. Throws std::runtime_error without them.
  void loadAssets(const std::string& folder);
  void addRoom(RoomSetup room);
  std::string pagePath(int page) const { return assetsFolder + "/" + pictures.pages.at(page); }

  std::string assetsFolder;
  PictureCatalog pictures;
  SoundCatalog sounds;
  ObjectRegistry objects;
  NameMap<RoomSetup> rooms;
};

}  // namespace kablumers
