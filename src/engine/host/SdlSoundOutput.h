#pragma once

#include <array>
#include <map>

#include "engine/host/SoundOutput.h"

struct Mix_Chunk;

namespace orehold {

/// The machine's sound device. Where there is none it warns once and stays silent.
class SdlSoundOutput : public SoundOutput {
 public:
  SdlSoundOutput();
  SdlSoundOutput(const SdlSoundOutput&) = delete;
  SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;
  ~SdlSoundOutput() override;

  bool HasDevice() const { return open; }

  void Play(VoiceId voice, const std::string& file, float gain, bool loop) override;
  void SetGain(VoiceId voice, float gain) override;
  void Stop(VoiceId voice) override;
  void SetPaused(bool paused) override;

 private:
  /// More than the engine's voices, because one that was stopped keeps its channel while it fades.
  static constexpr int kChannels = 32;

  Mix_Chunk* Chunk(const std::string& file);
  /// -1 when it has none.
  int ChannelOf(VoiceId voice) const;

  std::map<std::string, Mix_Chunk*> chunks;
  std::array<VoiceId, kChannels> voices{};
  bool started = false;
  bool open = false;
  bool isPaused = false;
};

}  // namespace orehold
