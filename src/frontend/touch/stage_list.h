#pragma once

#include "frontend/touch/launching_screen.h"

namespace kablumers {

/// A button for each stage of a game mode, above the totals of clears and expert clears.
class StageList : public LaunchingScreen {
 public:
  StageList(GameMode mode, Kind button) : mode_(mode), button_(button) {}
  void create() override;
  void step() override;
  void drawOverlay(Canvas& canvas) override;

 protected:
  void createButtons();

 private:
  GameMode mode_;
  Kind button_;
  int totalbeaten_ = 0;
  int totalpar_ = 0;
};

/// oLevelSelectionMenu: the list of the normal stages, which scrolls behind a fixed frame.
class NormalStageList : public StageList {
 public:
  NormalStageList() : StageList(GameMode::normal, Kind::oStandardStageButton) {}
  void create() override;
  void step() override;
  void drawOverlay(Canvas& canvas) override;

 private:
  bool opened_ = false;  ///< The view has had its one step to jump to the selected stage.
};

}  // namespace kablumers
