#pragma once

#include <deque>
#include <string_view>

#include "engine/host/SoundOutput.h"

namespace orehold {

/// A loudspeaker that makes no sound and remembers what it was asked to play.
class HeadlessSoundOutput : public SoundOutput {
 public:
  struct Played {
    VoiceId voice = 0;
    /// The file's name without folder and ending, as in "Swiping".
    std::string name;
    float gain = 0;
    bool loop = false;
    bool stopped = false;
  };

  static constexpr std::size_t kRemembered = 4096;

  void Play(VoiceId voice, const std::string& file, float gain, bool loop) override;
  void SetGain(VoiceId voice, float gain) override;
  void Stop(VoiceId voice) override;
  void SetPaused(bool value) override { paused = value; }

  int TimesPlayed(std::string_view name) const;

  /// The latest voices, oldest first.
  std::deque<Played> played;
  bool paused = false;

 private:
  Played* Find(VoiceId voice);
};

}  // namespace orehold
