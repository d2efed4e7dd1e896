#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content.h"
#include "foundation/game.h"

namespace kablumers {

/// Which room each stage number of each mode leads to.
class StageTable {
 public:
  /// Adds a room for every stage file in the folder, which reads the file when it is entered.
  /// Throws std::runtime_error for a file whose header is faulty; the room, for the rest.
  static void load(Content& content, const std::string& folder);

  /// The table of the stages that were loaded into the content.
  explicit StageTable(const Content& content) : content_(content) {}

  /// One past a mode's last stage is its ending, and practice plays the normal stages. Nothing for
  /// a pair that the table does not hold.
  std::optional<std::string_view> roomFor(GameMode mode, int number) const;

 private:
  const Content& content_;
};

/// Gem and extend stages are drawn in some graphics modes only: changes to one that will do.
void fitGraphicsToMode(Globals& global);

}  // namespace kablumers
