#pragma once

#include <string>

#include "engine/name_map.h"

namespace kablumers {

struct SoundFile {
  std::string file;  ///< Relative to the assets folder.
  double milliseconds = 0;
};

/// Every baked track and effect by name.
using SoundCatalog = NameMap<SoundFile>;

/// Reads the baker's index. Throws std::runtime_error on a damaged one.
SoundCatalog parseSoundCatalog(const std::string& index);

}  // namespace kablumers
