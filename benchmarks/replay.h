#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "flow/stages/stage_id.h"

namespace kablumers {

/// A stage's solution, played one step at a time.
class Replay {
 public:
  /// The stages that have a solution.
  static std::vector<StageId> solvedStages();

  /// Gem and extend stages change to a graphics mode of their own where they must.
  Replay(StageId stage, Graphics graphics, Orientation orientation = Orientation::portrait);

  void restart();
  void step();
  bool finished() const { return next_ == steps_.size(); }

  std::size_t length() const { return steps_.size(); }
  const DrawList& frame() const { return game_.drawList(); }

 private:
  void drive(const std::string& script);

  StageId stage_;
  Game game_;
  std::ostringstream output_;
  Driver driver_{game_, output_};
  std::vector<std::string> steps_;  ///< The driver's commands for each step.
  std::size_t next_ = 0;
};

}  // namespace kablumers
