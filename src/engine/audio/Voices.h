#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/host/SoundOutput.h"

namespace orehold {

/// Everything that is being heard. It keeps a crowd of hits bearable, and times the voices by the frames, so that the
/// game runs the same with a sound device and without.
class Voices : public Object {
 public:
  enum class Kind { OneShot, Clip, Loop };

  /// The limits leave loops alone.
  static constexpr int kMostVoices = 12;
  static constexpr int kMostOfOneClip = 3;
  static constexpr float kRestartSeconds = 0.05f;

  Voices();
  ~Voices() override;

  /// Does nothing when the clip has only just begun elsewhere, or is heard too many times over.
  void Start(AudioSource& source, AudioClip& clip, Kind kind, float scale);
  /// Leaves the source's one-shots playing.
  void StopClip(const AudioSource& source);
  void StopAll(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

 private:
  struct Voice {
    VoiceId id = 0;
    Kind kind = Kind::OneShot;
    Handle<AudioSource> source;
    Handle<AudioClip> clip;
    float scale = 1, gain = 0;
    float age = 0, length = 0;

    float SecondsLeft() const;
  };

  bool IsOverheard(const AudioClip& clip) const;
  /// Stops the voice that is nearest its end if there are too many, and says how much to soften a new one.
  float MakeRoom();
  float GainOf(const Voice& voice) const;
  void Advance();
  template <class Condition>
  void StopIf(const Condition& condition);

  SoundOutput& speaker;
  AudioMixerGroup defaultGroup;
  std::vector<Voice> voices;
  VoiceId lastId = 0;
};

}  // namespace orehold
