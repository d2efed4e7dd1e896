#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/words.h"

namespace kablumers {

/// A picture for each graphics mode: an object's own, and the modes that have another.
class Looks {
 public:
  using Entries = std::initializer_list<std::pair<Graphics, std::string_view>>;

  constexpr Looks(std::string_view own, Entries others = {}) {
    pictures_.fill(own);
    for (const auto& [mode, picture] : others) pictures_[indexOf(mode)] = picture;
  }

  /// The same, but for these modes.
  constexpr Looks with(Entries changes) const {
    Looks changed = *this;
    for (const auto& [mode, picture] : changes) changed.pictures_[indexOf(mode)] = picture;
    return changed;
  }

  constexpr std::string_view operator[](Graphics mode) const { return pictures_[indexOf(mode)]; }

 private:
  std::array<std::string_view, indexOf(Graphics::other) + 1> pictures_;
};

/// What most pictures add to their name in a mode. "grass" shares the pictures of "16bit".
inline constexpr Looks kSuffixes{"",
                                 {{Graphics::cga, "CGA"},
                                  {Graphics::cgab, "CGAB"},
                                  {Graphics::bit16, "16"},
                                  {Graphics::bit8, "8"},
                                  {Graphics::nsx, "MSX"},
                                  {Graphics::dungeon, "Dungeon"},
                                  {Graphics::grass, "16"},
                                  {Graphics::neon, "Neon"},
                                  {Graphics::shadow, "Shadow"},
                                  {Graphics::winter, "Winter"},
                                  {Graphics::bit1, "1Bit"}}};

inline std::string withSuffix(std::string_view stem, Graphics mode) {
  return std::string(stem).append(kSuffixes[mode]);
}

}  // namespace kablumers
