/*
 * Matches what is heard to the game's voices, across two threads. On the game's thread follow()
 * frees channels whose sounds are over, then starts new voices as clips from the bank or as
 * streamed tracks. On the device's thread mixInto() adds up the tracks and channels. The two meet
 * in the channels, where the clip, position and looping flag change under the device lock, while
 * the volume and the ended flag are atomic.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

#include "platform/audio/sample_sum.h"
#include "platform/quiet_stderr.h"

namespace kablumers {
namespace {

/// Tracks are baked to Ogg, effects to WAV.
bool isTrack(const std::string& file) { return file.ends_with(".ogg"); }

/// Holds the device's thread off while the game changes what it plays.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

Mixer::Mixer(const Content& content) : content_(content), audio_(SDL_INIT_AUDIO) {
  if (audio_.running()) {
    constexpr int kSamplesAtOnce = 1024;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kSpeakers;
    wanted.samples = kSamplesAtOnce;
    wanted.callback = &Mixer::mixInto;
    wanted.userdata = this;
    const QuietStderr quiet;
    // With no changes allowed, SDL converts for the hardware itself, and the callback gets exactly
    // the form asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, /*allowed_changes=*/0);
  }
  // Zero both when the audio subsystem is not running and when the device failed to open.
  if (device_ == 0) {
    fmt::print(stderr, "kablumers: playing without sound: {}\n", SDL_GetError());
    return;
  }
  bank_.emplace(content);
  tracks_.emplace();
  // A device opens paused. It may run only now, since the callback uses tracks_ without asking
  // whether it is there.
  SDL_PauseAudioDevice(device_, 0);
}

Mixer::~Mixer() {
  // Closing waits for the device's thread, which then no longer reaches the clips and tracks.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Mixer::follow(const SoundState& state) {
  if (device_ == 0) return;
  // Ended sounds go first, so that their channels are free for the voices started below.
  for (Channel& channel : channels_) update(channel, state.voices());
  tracks_->follow(state.voices());
  for (const Voice& voice : state.voices()) {
    const SoundFile* file = findNamed(content_.sounds, voice.sound);
    if (file && isTrack(file->file)) {
      // The mixer may open in the middle of a track, which then begins from the start.
      const bool due = voice.looping ? !tracks_->plays(voice.id) : voice.id > newestVoice_;
      if (due) startTrack(voice, file->file);
    } else if (auto clip = bank_->clip(voice.sound); clip && voice.id > newestVoice_) {
      start(voice, std::move(clip));  // Asking for it keeps the clip in the bank while it plays.
    }
    // A voice counts as new if its id is above all before it, so new voices have to come in rising
    // order: after 7, a list of 5, 8, 9 starts 8 and 9. An effect that found no free channel is
    // not tried again.
    newestVoice_ = std::max(newestVoice_, voice.id);
  }
  bank_->dropUnused();
}

void Mixer::update(Channel& channel, const std::vector<Voice>& voices) {
  // The voice is tested first because follow() dereferences it.
  if (!channel.voice || !channel.follow(voices, channel.ended)) return;
  const DeviceLock lock(device_);
  channel.clip.reset();
  channel.voice.reset();
}

void Mixer::start(const Voice& voice, std::shared_ptr<const Clip> clip) {
  const auto free = std::ranges::find(channels_, std::optional<std::uint64_t>(), &Channel::voice);
  // With all channels taken, the new effect is dropped and the playing ones go on.
  if (free == channels_.end()) return;
  // These need no lock: the device's thread passes over a channel without a clip, and the clip is
  // set last, under the lock.
  free->voice = voice.id;
  free->volume.jumpTo(voice.volume);
  free->ended = false;
  const DeviceLock lock(device_);
  free->clip = std::move(clip);
  free->at = 0;
  free->looping = voice.looping;
}

void Mixer::startTrack(const Voice& voice, const std::string& file) {
  // A looping track that failed is due again at every step, as no slot plays it. Without this it
  // would be opened and reported each time.
  if (unplayable_.contains(voice.sound)) return;
  try {
    tracks_->start(voice, content_.assetsFolder + "/" + file);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "kablumers: {}\n", error.what());
    unplayable_.insert(voice.sound);
  }
}

void Mixer::mixInto(void* mixer, std::uint8_t* stream, int bytes) {
  // SDL counts in bytes: 4096 of them are 2048 samples, or 1024 for each of the two speakers.
  static_cast<Mixer*>(mixer)->mixInto(
      {reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

void Mixer::mixInto(std::span<std::int16_t> heard) {
  // SDL does not clear the buffer, and the sounds are added to what it holds.
  std::ranges::fill(heard, 0);
  tracks_->mixInto(heard);
  samples_.resize(heard.size());
  for (Channel& channel : channels_) {
    if (!channel.clip || channel.ended) continue;
    play(channel, samples_);
    channel.volume.apply(samples_);
    addInto(heard, samples_);
  }
}

void Mixer::play(Channel& channel, std::span<std::int16_t> samples) {
  const Clip& clip = *channel.clip;
  // Goes round as often as a short looping clip needs. To fill 2048 samples from a clip of 600 it
  // copies 600 three times, then 248, and the next call goes on at 248.
  while (!samples.empty() && !clip.empty()) {
    const std::size_t count = std::min(samples.size(), clip.size() - channel.at);
    std::copy_n(clip.begin() + static_cast<std::ptrdiff_t>(channel.at), count, samples.begin());
    samples = samples.subspan(count);
    channel.at += count;
    // Some of the clip is left, so the request has been filled.
    if (channel.at < clip.size()) break;
    if (!channel.looping) {
      channel.ended = true;
      break;
    }
    channel.at = 0;
  }
  // The buffer is shared by the channels in turn, so the rest after a clip's end would otherwise
  // repeat an earlier channel's samples.
  std::ranges::fill(samples, 0);
}

}  // namespace kablumers
