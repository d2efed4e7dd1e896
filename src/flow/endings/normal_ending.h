#pragma once

#include <optional>

#include "flow/scene.h"
#include "foundation/input_reader.h"

namespace kablumers {

/// oEndGameObjectController: marks the game as beaten and rolls the credits over a star field.
class NormalEnding : public Scene {
 public:
  void create() override;
  void step() override;

  bool release = true;  ///< The next card is due.

 private:
  void sendCard();

  InputFlags input_;
  std::size_t cardsSent_ = 0;
};

/// oCreditsCredit: one card of the roll, moving to the left. Its creator sets its picture and way.
class CreditsCard : public Object {
 public:
  struct Way {
    int stepsPerPixel = 1;
    /// It calls for the next card once it is left of this.
    std::optional<int> releaseAt;
    std::optional<int> stopAt;
  };

  void step() override;

  Way way;

 private:
  int steps_ = 0;
};

}  // namespace kablumers
