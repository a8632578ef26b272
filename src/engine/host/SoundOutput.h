#pragma once

#include <cstdint>
#include <string>

namespace orehold {

/// Names one playing of a clip. 0 is none.
using VoiceId = std::uint32_t;

/// The host's loudspeaker. A voice that has ended, or never began, is ignored.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  /// `file` is a WAV file on disk, and `gain` runs from 0 to 1.
  virtual void Play(VoiceId voice, const std::string& file, float gain, bool loop) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void Stop(VoiceId voice) = 0;
  /// Holds every voice where it is, also those that begin meanwhile.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace orehold
