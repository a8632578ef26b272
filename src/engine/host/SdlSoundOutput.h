#pragma once

#include <array>
#include <map>

#include "engine/host/SoundOutput.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier)

namespace orehold {

/// The machine's sound device. Where there is none it warns once and stays silent. Clips are decoded whole when first
/// played, but for one long loop at a time, such as the music, which is read from its file as it plays.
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
  /// Whether the voice went to the stream.
  bool PlayStreamed(VoiceId voice, const std::string& file, float gain);
  /// -1 when it has none.
  int ChannelOf(VoiceId voice) const;

  std::map<std::string, Mix_Chunk*> chunks;
  std::array<VoiceId, kChannels> voices{};
  _Mix_Music* streamed = nullptr;
  VoiceId streamedVoice = 0;
  bool started = false;
  bool open = false;
  bool isPaused = false;
};

}  // namespace orehold
