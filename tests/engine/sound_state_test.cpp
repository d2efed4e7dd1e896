/*
 * Moves a SoundState forward by advance() alone and checks when its voices end and how loud they
 * are, using two sounds of length 100.
 */
#include "engine/sound_state.h"

#include <gtest/gtest.h>

namespace kablumers {
namespace {

const SoundCatalog kCatalog = parseSoundCatalog("blip blip.wav 100\ntune tune.ogg 100\n");

TEST(SoundState, AnEffectEndsByItselfAndALoopDoesNot) {
  SoundState sound(kCatalog);
  sound.play("blip");
  sound.loop("tune");
  sound.advance(99);
  EXPECT_TRUE(sound.isPlaying("blip"));
  sound.advance(1);
  EXPECT_FALSE(sound.isPlaying("blip"));
  EXPECT_TRUE(sound.isPlaying("tune"));
}

TEST(SoundState, AFadeIsEvenAndANewStartIsAtFullVolume) {
  SoundState sound(kCatalog);
  sound.loop("tune");
  sound.fade("tune", 0, 400);
  // A fade over 400 loses a quarter per 100. The second zero shows that the silent loop stays in
  // the list and goes no lower.
  for (const double volume : {0.75, 0.5, 0.25, 0.0, 0.0}) {
    sound.advance(100);
    EXPECT_DOUBLE_EQ(sound.voices().at(0).volume, volume);
  }
  // The new start replaces the silent voice and drops its fade.
  sound.loop("tune");
  sound.advance(100);
  ASSERT_EQ(sound.voices().size(), 1U);
  EXPECT_EQ(sound.voices()[0].volume, 1);
}

}  // namespace
}  // namespace kablumers
