/*
 * Taps through the touch options screen and checks that each setting is shown and saved at once,
 * and that save data is erased only by confirming. The constructor enters the room, so step counts
 * run from that arrival and save entries are stored after it. The erase button first needs a quiet
 * time, then opens a prompt, whose own button appears later still. openPrompt takes care of the
 * first wait, and the tests add the second.
 */
#include "foundation/object.h"
#include "foundation/save/settings.h"
#include "support/touch_game.h"

namespace kablumers {
namespace {

using enum Kind;

class TouchOptions : public testing::Test {
 protected:
  TouchOptions() { game.enter(Room::rOptions); }

  std::string saved(const IniKey& key) { return game.openSave().text(key, "none"); }
  bool prompting() { return game.exists(oErasePrompt); }
  void openPrompt() {
    // A press within the first 16 steps would put the erase button to sleep, so the tap waits
    // until they are over.
    game.run(16);
    game.tapOn(oEraseDataButton);
  }

  TouchGame game;
};

TEST_F(TouchOptions, EachTapIsShownAndSavedAtOnce) {
  game.create(oScreenButton);
  struct Case {
    Kind button;
    IniKey key;
    // The first word is the value at the start, and a word's index is also the button's frame.
    std::vector<std::string> cycle;
    int panelFrames = 0;  ///< How far the panel above moves on for each value, if it shows it.
  };
  for (const Case& toggle :
       {Case{oSFXButton, setting::sounds.key, {"On", "Off"}},
        Case{oMusicButton, setting::music.key, {"On", "Off"}},
        Case{oGridButton, setting::grid.key, {"On", "Off"}, 3},
        Case{oFieldButton, setting::field.key, {"squares", "dots", "off"}, 1},
        Case{oScreenButton, setting::orientation.key, {"portrait", "landscape"}}}) {
    // As many taps as values bring the setting round to its first: for three values the indices
    // are 1, 2, 0. The panel check relies on this, as grid and field share one frame number and
    // the other must be at 0.
    for (std::size_t taps = 1; taps <= toggle.cycle.size(); ++taps) {
      game.tapOn(toggle.button);
      const std::size_t value = taps % toggle.cycle.size();
      EXPECT_EQ(saved(toggle.key), toggle.cycle[value]);
      EXPECT_EQ(game.first(toggle.button)->frame, value);
      if (toggle.panelFrames == 0) continue;
      const auto& panel = std::get<SpriteShape>(game.drawn("sOptionsSample")->shape);
      // Grid moves the panel by 3 and field by 1, so grid off gives frame 3 and field off gives 2
      // * 1 = 2.
      EXPECT_EQ(panel.frame, value * toggle.panelFrames) << toggle.cycle[value];
    }
  }
  for (const char* oriented : {"sBackButton", "sEraseDataButton"}) {
    const auto& frames = testContent().pictures.pictures.at(oriented).frames;
    EXPECT_FALSE(frames.at(0) == frames.at(1)) << oriented << " looks alike held either way";
  }
  game.tapOn(oBackButton);
  EXPECT_TRUE(game.isIn(Room::rNewTitleScreen));
}

TEST_F(TouchOptions, SoundsClickOnlyOnTheWayBackOn) {
  game.tapOn(oSFXButton);
  // The sounds are off by now, so the grid tap has to be silent too.
  game.tapOn(oGridButton);
  EXPECT_FALSE(game.isPlaying(Effect::sndCoin));
  game.tapOn(oSFXButton);
  EXPECT_TRUE(game.isPlaying(Effect::sndCoin));
}

TEST_F(TouchOptions, AnEarlyPressPutsTheEraseButtonToSleep) {
  // A tap takes two steps, so these come in the 16th step and then 300 and 301 after the last.
  for (const auto& [wait, opens] : {std::pair{15, false}, {298, false}, {299, true}}) {
    // The cases share one game. Each refused press starts the wait anew, so the third counts from
    // the second and not from the first.
    game.run(wait);
    game.tapOn(oEraseDataButton);
    EXPECT_EQ(prompting(), opens) << wait;
  }
}

TEST_F(TouchOptions, ThePromptCoversNoButtonAndClosesWithoutErasing) {
  game.store(save::coincount, 2);
  openPrompt();
  ASSERT_TRUE(prompting());
  for (const Kind button :
       {oSFXButton, oMusicButton, oGridButton, oFieldButton, oEraseDataButton, oBackButton}) {
    // No button may lie under the prompt, or a tap meant for one would reach the other as well.
    EXPECT_FALSE(game.first<Object>(button)->touches(oErasePrompt));
  }
  // The confirming button comes in the 43rd step after the opening tap, so a second quick tap
  // cannot erase.
  game.run(42);
  EXPECT_FALSE(game.exists(oErasePromptButton));
  game.run();
  EXPECT_TRUE(game.exists(oErasePromptButton));

  game.tapOn(oErasePrompt);
  EXPECT_FALSE(prompting() || game.exists(oErasePromptButton));
  EXPECT_EQ(game.stored(save::coincount), 2);
}

TEST_F(TouchOptions, ErasingKeepsTheSettingsAndStartsAnew) {
  game.store(save::coincount, 2);
  game.store(save::unlock(GameMode::normal, 2), 1);
  // The chosen look is lost together with the coins, although it is stored as a setting, while the
  // music setting survives.
  setting::gamegraphics.change(game, Graphics::neon);
  game.tapOn(oMusicButton);
  openPrompt();
  // Two steps more than the confirming button needs to appear.
  game.run(45);
  game.tapOn(oErasePromptButton);

  EXPECT_TRUE(game.isIn(Room::rNewSetupRoom));
  EXPECT_EQ(game.stored(save::coincount), 0);
  EXPECT_EQ(game.global.gamegraphics, Graphics::normal);
  EXPECT_EQ(game.global.music, Switch::off);
  game.runUntilRoomChanges();
  // The new game button shows that the unlock of stage 2 is gone, since with it the title offers
  // to continue.
  EXPECT_TRUE(game.exists(oNewGameButton));
}

}  // namespace
}  // namespace kablumers
