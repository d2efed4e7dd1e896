#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include "platform/quiet_stderr.h"

namespace kablumers {
namespace {

bool openDevice() {
  constexpr int kSamplesAtOnce = 1024;
  const QuietStderr quiet;
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kSamplesAtOnce, nullptr,
                             /*allowed_changes=*/0) == 0;
}

void applyRamp(int /*channel*/, void* samples, int bytes, void* ramp) {
  static_cast<VolumeRamp*>(ramp)->apply(
      {static_cast<std::int16_t*>(samples), bytes / sizeof(std::int16_t)});
}

}  // namespace

Mixer::Mixer(const Content& content) : audio_(SDL_INIT_AUDIO) {
  if (!audio_.running() || !openDevice()) {
    fmt::print(stderr, "kablumers: playing without sound: {}\n", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  bank_.emplace(content);
}

Mixer::~Mixer() {
  if (!bank_) return;
  Mix_HaltChannel(-1);
  bank_.reset();
  Mix_CloseAudio();
  Mix_Quit();
}

void Mixer::follow(const SoundState& state) {
  if (!bank_) return;
  for (int number = 0; number < kChannels; ++number) update(number, state.voices());
  for (const Voice& voice : state.voices()) {
    Mix_Chunk* chunk = bank_->chunk(voice.sound);
    // A track may begin late, once it is decoded; an effect begins at once or never.
    const bool due = voice.looping ? std::ranges::count(channels_, voice.id, &Channel::voice) == 0
                                   : voice.id > newestVoice_;
    if (chunk && due) start(voice, *chunk);
    newestVoice_ = std::max(newestVoice_, voice.id);
  }
  bank_->dropUnused();
}

void Mixer::update(int number, const std::vector<Voice>& voices) {
  Channel& channel = channels_[number];
  if (!channel.voice) return;
  const auto voice = std::ranges::find(voices, *channel.voice, &Voice::id);
  const bool over = voice == voices.end();
  channel.volume.glideTo(over ? 0 : voice->volume);
  if (!Mix_Playing(number) || (over && channel.volume.silent())) {
    Mix_HaltChannel(number);
    channel.voice.reset();
  }
}

void Mixer::start(const Voice& voice, Mix_Chunk& chunk) {
  const int end = voice.looping ? kTrackChannels : kChannels;
  int number = voice.looping ? 0 : kTrackChannels;
  while (number < end && channels_[number].voice) ++number;
  if (number == end) return;

  Channel& channel = channels_[number];
  channel.voice = voice.id;
  channel.volume.jumpTo(voice.volume);
  Mix_UnregisterAllEffects(number);
  Mix_RegisterEffect(number, applyRamp, nullptr, &channel.volume);
  Mix_PlayChannel(number, &chunk, voice.looping ? -1 : 0);
}

}  // namespace kablumers
