#pragma once

#include "foundation/looks.h"

namespace kablumers {

/// Looks that are named by a stem and the mode's suffix, but for the exceptions listed.
/// "winter" keeps the bare stem unless it is one of those.
class SuffixedLooks {
 public:
  constexpr SuffixedLooks(std::string_view stem, Looks::Entries exceptions = {})
      : stem_(stem), exceptions_("", exceptions) {}

  std::string operator[](Graphics mode) const {
    if (!exceptions_[mode].empty()) return std::string(exceptions_[mode]);
    return withSuffix(stem_, mode == Graphics::winter ? Graphics::normal : mode);
  }

 private:
  std::string_view stem_;
  Looks exceptions_;
};

}  // namespace kablumers
