#pragma once

#include "foundation/input_reader.h"
#include "frontend/keyboard/title_menu.h"

namespace kablumers {

/// oPauseMenu4: despite its name a cut-down title menu, whose cursor starts on the test stage.
class DebugMenu : public TitleMenu {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void leaveSettings() override;

 private:
  InputFlags input_;
};

}  // namespace kablumers
