#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace orehold {

/// Plays one clip at a time, and any number of one-shots over it. It is silent unless it is active and enabled.
class AudioSource : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  /// Plays `clip` from its start, in place of what Play began before.
  void Play();
  /// Plays a clip once, over whatever else is heard. An absent clip is nothing.
  void PlayOneShot(Handle<AudioClip> shot, float volumeScale = 1);
  /// Ends the clip and the one-shots.
  void Stop();
  bool IsPlaying() const;

  float Volume() const;
  /// Clamped to 0..1. What is playing follows it.
  void SetVolume(float value) { volume = value; }

  Handle<AudioClip> clip;
  /// Read when Play is called.
  bool loop = false;
  /// Plays each time that it is enabled.
  bool playOnAwake = false;
  /// With none it plays into the effects group of the game's mixer.
  AudioMixerGroup output;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  float volume = 1;
};

}  // namespace orehold
