/*
 * Bashes the game with random input and watches that it neither piles up objects and voices nor
 * asks for artwork it lacks. One test goes through every room in turn, the other throws random
 * objects together in a single room. Both draw their chances from a fixed seed, and the soak
 * factor multiplies the rounds.
 */
#include <gtest/gtest.h>

#include "monkey.h"

namespace kablumers {
namespace {

/// Above the blocks of the largest stage together with the debris of a run of pink blasts.
constexpr std::size_t kMostInstances = 12'000;
constexpr std::size_t kMostVoices = 64;

void dressAtRandom(Globals& global, Random& random) {
  global.gamegraphics = Word<Graphics>(pickFrom(kWords<Graphics>, random));
  global.language = random.whole(0, 1) ? Language::english : Language::japanese;
  global.orientation = random.whole(0, 1) ? Orientation::portrait : Orientation::landscape;
  global.field = Word<FieldStyle>(pickFrom(kWords<FieldStyle>, random));
  global.grid = Word<Switch>(pickFrom(kWords<Switch>, random));
}

void expectEveryLetterInItsFont(const DrawList& frame) {
  // The room and the overlay are separate layers, and text may stand in either. Shapes without
  // text are passed over.
  for (const DrawCommands* layer : {&frame.room, &frame.overlay}) {
    for (const DrawCommand& command : *layer) {
      const auto* text = std::get_if<TextShape>(&command.shape);
      if (!text) continue;
      for (const char32_t letter : decodeUtf8(text->text)) {
        ASSERT_TRUE(text->font->glyphs.contains(letter)) << text->font->name << ": " << text->text;
      }
    }
  }
}

enum class Texts { checked, unchecked };

void bashAndWatch(TestGame& game, Random& random, int steps, Texts texts) {
  constexpr int kBetweenLooks = 25;
  // Stops at the first failure, so one broken room does not repeat its complaint at every look.
  // With 500 steps and 25 between looks a room is examined 20 times.
  for (int done = 0; done < steps && !testing::Test::HasFailure(); done += kBetweenLooks) {
    bash(game, random, kBetweenLooks);
    EXPECT_LT(game.instances().all().size(), kMostInstances) << game.room().name;
    EXPECT_LT(game.sound.voices().size(), kMostVoices) << game.room().name;
    if (texts == Texts::checked) expectEveryLetterInItsFont(game.drawList());
  }
  EXPECT_EQ(game.artwork().unresolved(), std::vector<std::string>());
}

TEST(Soak, EveryRoomStandsRandomInput) {
  Random random(1);
  // One game visits all the rooms of a round, so globals and progress changed in one room are
  // carried into the next.
  for (int round = 0; round < soakFactor(); ++round) {
    TestGame game("", round);
    for (const std::string& room : allRooms()) {
      SCOPED_TRACE(room);
      dressAtRandom(game.global, random);
      game.enterRoom(room);
      bashAndWatch(game, random, 500, Texts::checked);
    }
  }
}

TEST(Soak, AnyCompanyOfObjectsStandsRandomInput) {
  Random random(2);
  const auto types = testContent().objects.all();
  // At a factor of 1 this makes 100 games of 200 steps, each with four guests.
  for (int round = 0; round < 100 * soakFactor(); ++round) {
    SCOPED_TRACE(round);
    TestGame game("", round);
    dressAtRandom(game.global, random);
    game.enterRoom("rTestLevel");
    for (int guest = 0; guest < 4; ++guest) {
      // Positions start at -40, so that guests are also created beyond the left and upper edges.
      game.create(pickFrom(types, random)->kind, {random.whole(-40, 360), random.whole(-40, 280)});
    }
    // One superseded screen draws in whatever font its company left behind.
    bashAndWatch(game, random, 200, Texts::unchecked);
  }
}

}  // namespace
}  // namespace kablumers
