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

/// Tracks are baked to Ogg, effects to WAV.
bool isTrack(const std::string& file) { return file.ends_with(".ogg"); }

}  // namespace

Mixer::Mixer(const Content& content) : content_(content), audio_(SDL_INIT_AUDIO) {
  if (!audio_.running() || !openDevice()) {
    fmt::print(stderr, "kablumers: playing without sound: {}\n", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  bank_.emplace(content);
  tracks_.emplace();
}

Mixer::~Mixer() {
  if (!bank_) return;
  Mix_HaltChannel(-1);
  tracks_.reset();
  bank_.reset();
  Mix_CloseAudio();
  Mix_Quit();
}

void Mixer::follow(const SoundState& state) {
  if (!bank_) return;
  for (int number = 0; number < kChannels; ++number) update(number, state.voices());
  tracks_->follow(state.voices());
  for (const Voice& voice : state.voices()) {
    const SoundFile* file = findNamed(content_.sounds, voice.sound);
    if (file && isTrack(file->file)) {
      // The mixer may open in the middle of a track, which then begins from the start.
      const bool due = voice.looping ? !tracks_->plays(voice.id) : voice.id > newestVoice_;
      if (due) startTrack(voice, file->file);
    } else if (Mix_Chunk* chunk = bank_->chunk(voice.sound); chunk && voice.id > newestVoice_) {
      start(voice, *chunk);  // Asking for it keeps the chunk, for as long as it plays.
    }
    newestVoice_ = std::max(newestVoice_, voice.id);
  }
  bank_->dropUnused();
}

void Mixer::update(int number, const std::vector<Voice>& voices) {
  VoiceSlot& channel = channels_[number];
  if (!channel.voice || !channel.follow(voices, !Mix_Playing(number))) return;
  Mix_HaltChannel(number);
  channel.voice.reset();
}

void Mixer::start(const Voice& voice, Mix_Chunk& chunk) {
  const auto free = std::ranges::find(channels_, std::optional<std::uint64_t>(), &VoiceSlot::voice);
  if (free == channels_.end()) return;
  const int number = static_cast<int>(free - channels_.begin());
  free->voice = voice.id;
  free->volume.jumpTo(voice.volume);
  Mix_UnregisterAllEffects(number);
  Mix_RegisterEffect(number, applyRamp, nullptr, &free->volume);
  Mix_PlayChannel(number, &chunk, voice.looping ? -1 : 0);
}

void Mixer::startTrack(const Voice& voice, const std::string& file) {
  if (unplayable_.contains(voice.sound)) return;
  try {
    tracks_->start(voice, content_.assetsFolder + "/" + file);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "kablumers: {}\n", error.what());
    unplayable_.insert(voice.sound);
  }
}

}  // namespace kablumers
