/*
 * Looks names up in the catalog and falls back to blanks kept by this object.
 */
#include "engine/artwork.h"

namespace kablumers {

template <class Entry>
const Entry& Artwork::resolve(std::string_view name, const NameMap<Entry>& known,
                              NameMap<Entry>& blanks) {
  if (const Entry* entry = findNamed(known, name)) return *entry;
  // A repeated miss finds the blank made the first time, so a missing picture or font is recorded
  // once.
  const auto [blank, isNew] = blanks.try_emplace(std::string(name));
  if (isNew) unresolved_.push_back(blank->second.name = name);
  return blank->second;
}

const Picture& Artwork::picture(std::string_view name) {
  return resolve(name, catalog_.pictures, blanks_.pictures);
}

const Font& Artwork::font(std::string_view name) {
  return resolve(name, catalog_.fonts, blanks_.fonts);
}

}  // namespace kablumers
