/*
 * Reads three words a sound, namely its name, file and length, so neither a name nor a file path
 * can contain a blank.
 */
#include "engine/sound_catalog.h"

#include <sstream>
#include <stdexcept>

namespace kablumers {

SoundCatalog parseSoundCatalog(const std::string& index) {
  SoundCatalog catalog;
  std::istringstream words(index);
  for (std::string name; words >> name;) {
    SoundFile& sound = catalog[name];
    if (!(words >> sound.file >> sound.milliseconds)) {
      throw std::runtime_error("the sound index is damaged at '" + name + "'");
    }
  }
  return catalog;
}

}  // namespace kablumers
