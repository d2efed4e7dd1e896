#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/words.h"

namespace kablumers {

/// A stage as the player knows it.
struct StageId {
  GameMode mode = GameMode::normal;
  int number = 0;

  /// The name of its files, without the extension: "normal-07".
  std::string name() const;
  static std::optional<StageId> named(std::string_view name);

  auto operator<=>(const StageId&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

}  // namespace kablumers
