#pragma once

#include "foundation/input_reader.h"
#include "frontend/keyboard/menu_page.h"
#include "frontend/keyboard/statistics_page.h"
#include "frontend/keyboard/title_menu.h"

namespace kablumers {

/// The small texts of the title menu.
struct SmallPrint {
  static constexpr Colour kGrey{64, 64, 64};
  static constexpr std::string_view kCredit = "FROM THE KABLUMERS TEAM";

  std::string_view version = "1.4";
  std::vector<Graphics> whiteIn{Graphics::cga, Graphics::shadow, Graphics::neon};
};

/// What every title menu does as it appears: no stage is chosen, and the stage music stops.
void resetForTitle(Game& game);

/// oTitleScreenObject: the title menu. It sends the game on to the touch title as it is created, so
/// on the game's own roads it lasts for one step.
class KeyboardTitle : public TitleMenu {
 public:
  /// The main menu before the first coin is earned, and from then on.
  static const MenuPage kShortLayout, kFullLayout;

  explicit KeyboardTitle(SmallPrint smallPrint = {}) : smallPrint_(std::move(smallPrint)) {}

  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void leaveSettings() override;

 protected:
  /// All of its creation but the move to the touch title.
  void begin();
  /// SWITCH BACKWARD or SWITCH FORWARD was pressed on the main menu.
  virtual void switchPressed();
  /// Runs on every page, and behind a binding screen, until the menu slides away.
  virtual void readShortcuts() {}

  /// The title picture opens the gem title once it has slid out of sight.
  void slideAway();
  void fadeToExtendTitle();

  const MenuPage* layout_ = &kShortLayout;
  bool testforextend_ = false;  ///< The extend mode is open.

 private:
  void steerMainMenu();
  void steerSettings();
  void steerNotices();
  void steerEraseQuestion();
  void awaitGemRunner();
  void moveCursor(const MenuPage& page, ButtonFlags& button, int direction);

  void drawPage(Canvas& canvas) const;
  void drawEraseQuestion(Canvas& canvas) const;
  void drawSmallPrint(Canvas& canvas) const;

  SmallPrint smallPrint_;
  StatisticsPage statistics_;
  InputFlags input_;
  int holdoffcounter_ = 0;  ///< How far the rows have slid down.
  int randomtimernow_ = 0;  ///< Steps of the main menu until the gem runner may come.
};

}  // namespace kablumers
