/*
 * Walks through the screens that ask for one key or pad button after another, and checks what is
 * refused, shown and stored. openBindingScreen goes there from the title. The current prompt tells
 * how far the screen has come, since it moves on only after an accepted answer. The bindings are
 * then read from memory, from the save, or from how a creature reacts after a new start.
 */
#include <gtest/gtest.h>

#include "support/menu_game.h"
#include "support/temporary_folder.h"

namespace kablumers {
namespace {

constexpr int kKeyboardRow = 6;
constexpr int kGamepadRow = 7;

void openBindingScreen(MenuGame& game, int settingsRow) {
  game.show(Kind::oTitleScreenObject);
  game.choose(-2);
  game.choose(settingsRow);
}

void offerButtons(MenuGame& game, std::initializer_list<int> codes) {
  // The buttons go down together for one step, then come up for four while the pad stays
  // connected, so the next offer is a new press.
  PadState state{.connected = true};
  for (const int code : codes) state.buttons.set(code - pad::face1);
  game.hands.setPad(0, state);
  game.run();
  game.hands.setPad(0, {.connected = true});
  game.run(4);
}

TEST(KeyboardBinding, TakesEveryDefaultThatItOffers) {
  MenuGame game;
  openBindingScreen(game, kKeyboardRow);
  EXPECT_FALSE(game.shows("KEYBOARD SETUP"));
  // The order is that of the prompts. Each hint must be on screen before its key is offered, so
  // one refused key would stop the test at the next line.
  const std::pair<std::string, int> defaults[]{{"X", 'X'},
                                               {"Z", 'Z'},
                                               {"C", 'C'},
                                               {"ENTER", key::enter},
                                               {"SPACE", key::space},
                                               {"R", 'R'},
                                               {"SHIFT", key::shift},
                                               {"V", 'V'},
                                               {"CTRL", key::control}};
  for (const auto& [hint, code] : defaults) {
    ASSERT_TRUE(game.shows("######(DEFAULT: " + hint + ")")) << hint;
    game.offer(code);
  }
  EXPECT_EQ(game.cursorRow(), "KEYBOARD SETUP");
  EXPECT_EQ(game.stored(save::board(Button::a)), key::shift);
}

TEST(KeyboardBinding, RefusesATakenKeyAndIgnoresOthers) {
  MenuGame game;
  openBindingScreen(game, kKeyboardRow);
  game.offer('J');
  // This key is not one the screen accepts, and it is passed over without a sound. J is already
  // taken by JUMP, so it is refused with one.
  game.offer('7');
  EXPECT_FALSE(game.isPlaying(Effect::sndBreak));
  game.offer('J');
  EXPECT_TRUE(game.isPlaying(Effect::sndBreak));
  EXPECT_TRUE(game.shows("###KABLUME"));

  // Two keys held for 20 steps answer one prompt only: M is taken, and N does not slip into the
  // next.
  game.hold({'M', 'N'}, 20);
  EXPECT_EQ(game.global.bindings[Button::z].board, 'M');
  EXPECT_TRUE(game.shows("###BLOCK"));
}

TEST(KeyboardBinding, ABoundKeyMakesACreatureJumpAfterAFreshStart) {
  const TemporaryFolder folder;
  {
    MenuGame game(folder.path());
    openBindingScreen(game, kKeyboardRow);
    // Nine different letters answer the nine prompts, and J, the first, becomes JUMP.
    for (const char code : std::string("JKLPOIUYT")) game.offer(code);
  }
  MenuGame game(folder.path());
  game.enterEmptyRoom();
  game.create(Kind::oBigSteelBlock, {96, 160});
  const Instance& creature = game.create(Kind::oRealPlayer, {104, 152});
  // Ten steps let the creature settle on the block, where its y is 152.
  game.run(10);
  game.hold({'X'}, 3);
  // X was the default for JUMP and must do nothing now. With J the creature rises, which means a
  // smaller y.
  EXPECT_EQ(creature.y(), 152);
  game.hold({'J'}, 3);
  EXPECT_LT(creature.y(), 152);
}

TEST(GamepadBinding, OnlyTheButtonThatTheReaderDoesNotFixIsKept) {
  MenuGame game;
  game.hands.setPad(0, {.connected = true});
  openBindingScreen(game, kGamepadRow);
  EXPECT_EQ(game.global.bindings[Button::w].pad, pad::rightTrigger) << "the screen's own default";
  offerButtons(game, {pad::face1});
  offerButtons(game, {pad::face2});
  EXPECT_TRUE(game.shows("###KABLUME")) << "JUMP is fixed to that button";
  // face1 was already offered for JUMP but is accepted again here, because JUMP stayed on face2
  // and left face1 free.
  for (const int code : {pad::face4, pad::face1, pad::start, pad::face3})
    offerButtons(game, {code});
  EXPECT_TRUE(game.shows("###RESTART STAGE"));
  // Of two buttons pressed together, the left stick is the one that is kept.
  offerButtons(game, {pad::leftStick, pad::rightStick});
  for (const int code : {pad::leftTrigger, pad::select, pad::rightStick})
    offerButtons(game, {code});

  EXPECT_EQ(game.cursorRow(), "GAMEPAD SETUP");
  EXPECT_EQ(game.stored(save::pad(Button::w)), pad::leftStick);
  EXPECT_EQ(game.stored(save::pad(Button::x)), pad::face2);
  // The last answer was the right stick, but the stored button is the fixed one.
  EXPECT_EQ(game.stored(save::pad(Button::d)), pad::rightTrigger);
}

}  // namespace
}  // namespace kablumers
