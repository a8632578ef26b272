#include "engine/host/SdlSoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/EngineLog.h"

namespace orehold {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
// Cutting a wave off at once would click.
constexpr int kStopMilliseconds = 80;
/// A loop whose file is larger than this takes megabytes more once decoded for the device, so it is streamed.
constexpr std::uintmax_t kLargestDecodedLoop = 1 << 20;

int VolumeOf(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlSoundOutput::SdlSoundOutput() {
  started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // With no change of format allowed, clips load as they are and SDL converts the finished mix for the device.
  open = started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (open) {
    Mix_AllocateChannels(kChannels);
  } else {
    LogWarning(fmt::format("no sound device, so the game is silent: {}", SDL_GetError()));
  }
}

SdlSoundOutput::~SdlSoundOutput() {
  if (streamed) {
    Mix_HaltMusic();
    Mix_FreeMusic(streamed);
  }
  for (const auto& [file, chunk] : chunks) Mix_FreeChunk(chunk);
  if (open) Mix_CloseAudio();
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundOutput::Play(VoiceId voice, const std::string& file, float gain, bool loop) {
  if (!open || (loop && PlayStreamed(voice, file, gain))) return;
  Mix_Chunk* chunk = Chunk(file);
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel < 0) return;
  voices[channel] = voice;
  // The mixing thread may run between any two of these calls, and must not be heard before the channel is set up.
  Mix_Volume(channel, isPaused ? 0 : VolumeOf(gain));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  if (!isPaused) return;
  Mix_Pause(channel);
  Mix_Volume(channel, VolumeOf(gain));
}

bool SdlSoundOutput::PlayStreamed(VoiceId voice, const std::string& file, float gain) {
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(file, unknown);
  // SDL would hold up the game until the fading one had gone, so a loop then takes the usual way.
  if (unknown || size <= kLargestDecodedLoop || streamedVoice != 0 || Mix_FadingMusic() == MIX_FADING_OUT) {
    return false;
  }
  Mix_Music* music = Mix_LoadMUS(file.c_str());
  if (!music) return false;
  Mix_HaltMusic();
  if (streamed) Mix_FreeMusic(streamed);
  streamed = music;
  streamedVoice = voice;
  Mix_VolumeMusic(isPaused ? 0 : VolumeOf(gain));
  Mix_PlayMusic(music, -1);
  if (isPaused) Mix_PauseMusic();
  Mix_VolumeMusic(VolumeOf(gain));
  return true;
}

void SdlSoundOutput::SetGain(VoiceId voice, float gain) {
  if (voice != 0 && voice == streamedVoice) Mix_VolumeMusic(VolumeOf(gain));
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, VolumeOf(gain));
}

void SdlSoundOutput::Stop(VoiceId voice) {
  if (voice != 0 && voice == streamedVoice) {
    streamedVoice = 0;
    if (isPaused || Mix_FadeOutMusic(kStopMilliseconds) == 0) Mix_HaltMusic();
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  voices[channel] = 0;
  // SDL declines to fade a channel that is already at volume 0.
  if (isPaused || Mix_FadeOutChannel(channel, kStopMilliseconds) == 0) Mix_HaltChannel(channel);
}

void SdlSoundOutput::SetPaused(bool paused) {
  isPaused = paused;
  if (!open) return;
  (paused ? Mix_Pause : Mix_Resume)(-1);
  (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

Mix_Chunk* SdlSoundOutput::Chunk(const std::string& file) {
  const auto [entry, isNew] = chunks.try_emplace(file);
  if (isNew) {
    entry->second = Mix_LoadWAV(file.c_str());
    if (!entry->second) LogError(fmt::format("{}: cannot be played: {}", file, SDL_GetError()));
  }
  return entry->second;
}

int SdlSoundOutput::ChannelOf(VoiceId voice) const {
  const auto found = std::ranges::find(voices, voice);
  return voice == 0 || found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
}

}  // namespace orehold
