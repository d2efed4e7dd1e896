#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/picture_catalog.h"

namespace kablumers {

/// One world's way to pictures and fonts. A name that the catalog lacks gives a blank of that name
/// instead of costing the player a frame, and is remembered so that the tests can object.
class Artwork {
 public:
  explicit Artwork(const PictureCatalog& catalog) : catalog_(catalog) {}

  const Picture& picture(std::string_view name);
  const Font& font(std::string_view name);
  const std::vector<std::string>& unresolved() const { return unresolved_; }

 private:
  template <class Entry>
  const Entry& resolve(std::string_view name, const NameMap<Entry>& known, NameMap<Entry>& blanks);

  const PictureCatalog& catalog_;
  PictureCatalog blanks_;
  std::vector<std::string> unresolved_;
};

}  // namespace kablumers
