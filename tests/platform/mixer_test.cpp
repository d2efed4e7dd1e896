/*
 * Plays sounds through the real Mixer into SDL's disk driver and examines the samples written to
 * its file. A test changes the game's sound state, and comesToBe() keeps calling follow() until
 * the file shows the expected result, because the device writes in its own time. Two tests at
 * other levels read a TrackStream and a VolumeRamp directly, without a device.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <ranges>
#include <sstream>

#include "drive/driver.h"
#include "engine/files.h"
#include "platform/audio/track_stream.h"
#include "support/process.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

/// The real mixer, with a file for its sound device.
class MixerTest : public testing::Test {
 protected:
  static constexpr std::size_t kHalfASecond = kSampleRate * kSpeakers / 2;

  // SDL looks at these variables when the audio opens, so they must be set before the mixer is
  // built. That is why mixer is an optional, filled in here, and not a plain member.
  MixerTest() {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (folder / "heard.raw").c_str(), 1);
    mixer.emplace(testContent());
  }

  void run(const std::string& commands) {
    std::istringstream script(commands);
    driver.run(script, "test");
    mixer->follow(game.sound);
  }

  std::vector<std::int16_t> heard() const {
    const std::string bytes = readFile(folder / "heard.raw");
    // The division drops an odd last byte, in case the file is read while half a sample has been
    // written.
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::copy_n(bytes.data(), std::span(samples).size_bytes(),
                reinterpret_cast<char*>(samples.data()));
    return samples;
  }

  /// The peak of the last half second; -1 until that much has been played.
  int loudness() const {
    const auto samples = heard();
    // With -1, neither a test for loud nor one for silent can pass too early.
    if (samples.size() < kHalfASecond) return -1;
    return std::ranges::max(std::span(samples).last(kHalfASecond));
  }

  /// Keeps the mixer following, without moving the game's clock.
  bool comesToBe(const std::function<bool()>& condition) {
    // The comma makes follow() run before every check, so a change to game.sound reaches the mixer
    // while the test waits.
    return eventually([&] { return mixer->follow(game.sound), condition(); });
  }

  // Declared first and so destroyed last: the mixer closes before the folder with its output goes.
  TemporaryFolder folder;
  TestGame game;
  std::ostringstream printed;
  Driver driver{game, printed};
  std::optional<Mixer> mixer;
};

TEST_F(MixerTest, AStagesMusicIsHeardAndFollowsItsVolume) {
  const auto loud = [&] { return loudness() > 2000; };
  const auto silent = [&] { return loudness() == 0; };
  // Stopped first, so that what is heard can be put down to the stage's own music.
  game.sound.stop(nameOf(Effect::sndLogoMusic));
  run("stage normal 1");
  ASSERT_TRUE(comesToBe(loud));
  game.sound.setVolume("mBGM1", 0);
  ASSERT_TRUE(comesToBe(silent));
  game.sound.setVolume("mBGM1", 1);
  ASSERT_TRUE(comesToBe(loud));
  game.sound.stop("mBGM1");
  ASSERT_TRUE(comesToBe(silent));

  game.playEffect(Effect::sndKablume);
  EXPECT_TRUE(comesToBe(loud));
  EXPECT_TRUE(comesToBe(silent)) << "an effect plays once";
}

// Drops the leading zeros, since the silence before a sound starts depends on timing.
std::vector<std::int16_t> fromTheStart(std::span<const std::int16_t> samples) {
  return {std::ranges::find_if(samples, [](std::int16_t sample) { return sample != 0; }),
          samples.end()};
}

TEST_F(MixerTest, ATrackIsHeardSampleForSampleAsItsFileHoldsIt) {
  game.sound.stop(nameOf(Effect::sndLogoMusic));
  game.sound.loop("mBGM3");
  // Waits for more than two seconds of sound, enough for a meaningful comparison.
  ASSERT_TRUE(comesToBe([&] { return fromTheStart(heard()).size() > 4 * kHalfASecond; }));
  const std::vector<std::int16_t> played = fromTheStart(heard());
  // Half a second longer than what was played, because trimming the file's own opening silence
  // shortens it and first() needs at least as many samples as played has.
  std::vector<std::int16_t> file(played.size() + kHalfASecond);
  TrackStream(testContent().assetsFolder + "/mBGM3.ogg", false).read(file);
  const auto start = fromTheStart(file);
  EXPECT_TRUE(std::ranges::equal(played, std::span(start).first(played.size())));
}

TEST_F(MixerTest, TwoTracksSoundTogether) {
  const auto loud = [&] { return loudness() > 2000; };
  const auto silent = [&] { return loudness() == 0; };
  game.sound.stop(nameOf(Effect::sndLogoMusic));
  game.sound.loop("mBGM1");
  game.sound.loop("mBGM3");
  game.sound.setVolume("mBGM1", 0);
  ASSERT_TRUE(comesToBe(loud));
  game.sound.setVolume("mBGM3", 0);
  ASSERT_TRUE(comesToBe(silent));
  // The first track comes back while the other stays at 0, so it kept its place in the mix and has
  // a volume of its own.
  game.sound.setVolume("mBGM1", 1);
  EXPECT_TRUE(comesToBe(loud));
}

TEST_F(MixerTest, AnEffectBakedForOneSpeakerIsHeardInBothAsItsFileHoldsIt) {
  game.sound.stop(nameOf(Effect::sndLogoMusic));
  // The baked WAV: a plain 44-byte header, then 16-bit samples for one speaker.
  const std::string file = readFile(testContent().assetsFolder + "/sndKablume.wav");
  // Makes sure that the samples do start at byte 44, as the offsets below assume.
  ASSERT_EQ(file.substr(36, 4), "data");
  std::vector<std::int16_t> baked((file.size() - 44) / sizeof(std::int16_t));
  std::copy_n(file.data() + 44, std::span(baked).size_bytes(),
              reinterpret_cast<char*>(baked.data()));
  const auto start = std::ranges::find_if(baked, [](std::int16_t sample) { return sample != 0; });
  const std::vector<std::int16_t> sounding(start, baked.end());

  game.playEffect(Effect::sndKablume);
  // Each baked sample comes out twice, left then right: sample 3 is at 6 and 7. Waiting for more
  // than double leaves something to examine after the effect.
  ASSERT_TRUE(comesToBe([&] { return fromTheStart(heard()).size() > 2 * sounding.size(); }));
  const std::vector<std::int16_t> played = fromTheStart(heard());
  // The device's converter passes through floating point, which may round a sample by one.
  for (std::size_t at = 0; at < sounding.size(); ++at) {
    ASSERT_NEAR(played[2 * at], sounding[at], 1) << "left, at sample " << at;
    ASSERT_EQ(played[2 * at + 1], played[2 * at]) << "right, at sample " << at;
  }
  EXPECT_EQ(std::ranges::max(std::span(played).subspan(2 * sounding.size())), 0)
      << "and nothing after it";
}

TEST(TrackStream, ALoopingTrackBeginsAgainAtItsEnd) {
  const std::string path = testContent().assetsFolder + "/mBGM11.ogg";
  const auto frames =
      static_cast<std::size_t>(testContent().sounds.at("mBGM11").milliseconds * kSampleRate / 1000);
  // One second longer than the track, so that the read is sure to run past its end.
  std::vector<std::int16_t> once((frames + kSampleRate) * kSpeakers);
  EXPECT_FALSE(TrackStream(path, false).read(once)) << "a track that does not loop ends";
  const auto end = std::ranges::find_if(std::views::reverse(once), [](int s) { return s != 0; });
  // Counts up to the last sample that is not zero and rounds up to a whole frame: with two
  // speakers, 7 samples become 8.
  const std::size_t length = (once.rend() - end + kSpeakers - 1) / kSpeakers * kSpeakers;

  TrackStream looping(path, true);
  std::vector<std::int16_t> twice(2 * once.size());
  EXPECT_TRUE(looping.read(twice));
  EXPECT_TRUE(std::ranges::equal(std::span(twice).first(length), std::span(once).first(length)));
  // The second round must follow without a gap, directly at length.
  EXPECT_TRUE(std::ranges::equal(std::span(twice).subspan(length, length / 2),
                                 std::span(once).first(length / 2)));
}

TEST_F(MixerTest, NothingIsHeardWithBothSwitchesOff) {
  game.sound.stop(nameOf(Effect::sndLogoMusic));
  game.global.sounds = game.global.music = Switch::off;
  // Steps through a stage and presses X (88) and Z (90), so that effects as well as music have a
  // chance to sound.
  run("stage normal 1\nstep 30\ndown 88\nstep\ndown 90\nstep 2");
  // Silence alone would prove nothing while the file is still empty, so this waits for a second
  // and a half of output.
  ASSERT_TRUE(comesToBe([&] { return heard().size() > 3 * kHalfASecond; }));
  EXPECT_EQ(std::ranges::max(heard()), 0);
}

TEST(VolumeRamp, ACutToSilenceIsSpreadTooThinToClick) {
  VolumeRamp ramp;
  ramp.glideTo(0);
  std::vector<std::int16_t> samples(4096, 30000);
  ramp.apply(samples);
  EXPECT_GT(samples.front(), 29900);
  // Looks for a fall of more than 30 between neighbours. At that rate the way down from 30000
  // takes at least 1000 samples, and the 4096 given must be enough to reach 0.
  EXPECT_EQ(std::ranges::adjacent_find(samples, [](int a, int b) { return a - b > 30; }),
            samples.end());
  EXPECT_TRUE(samples.back() == 0 && ramp.silent());
}

}  // namespace
}  // namespace kablumers
