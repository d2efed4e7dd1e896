#pragma once

#include "foundation/input_reader.h"
#include "play/statistics_keeper.h"

namespace kablumers {

/// oPauseController: pauses the stage, runs its slow motion and keeps the play clock.
class StagePause : public StatisticsKeeper {
 public:
  void create() override;
  void inputEvents() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void drawOverlay(Canvas& canvas) override;

 private:
  static constexpr int kGuardSteps = 5;

  void pause();
  void resume();
  bool inSlowMotion() const;

  InputFlags input_;
  bool paused_ = false;
  int bumptimer_ = kGuardSteps;  ///< PAUSE is ignored until this has fallen below 0.
  int record_ = 0;
};

/// Writes the play clock and the blast count of the stage's pause, if it has one.
void savePlayStatistics(const Game& game, IniFile& file);

}  // namespace kablumers
