#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

enum class AudioGroup { All, Background, Effect, UI };

/// The mixer, a source for sounds and one for music, and three levels that are kept between runs.
class AudioManager : public MonoSingleton<AudioManager> {
 public:
  static void Describe(TypeBuilder<AudioManager>& type);

  /// When there is none it makes a SoundManager, so that playing by path works whoever asks first.
  static AudioManager& Instance();

  /// From 0, which is 50 dB down, to 1.
  void SetVolume(float v, AudioGroup group);
  /// -1 for All.
  float GetDefaultVolume(AudioGroup group) const;
  float EffectVolume() const { return curEffect; }
  float UIVolume() const { return curUI; }
  float BackgroundVolme() const { return curBackground; }

  void PlayBGaudio(Handle<AudioClip> clip, bool isLoop);
  void PlayOneShot(Handle<AudioClip> clip);
  void PlayOneShot(Handle<AudioClip> clip, float volume);

 protected:
  void Awake() override;
  void Start() override;

  Handle<AudioSource> backgroundTeller;

 private:
  struct Level;

  static std::span<const Level> Levels();
  void Prepare(Handle<AudioSource>& source, std::string_view group);

  float uiVolume = 0.8f;
  float effectVolume = 0.8f;
  float backgroundVolme = 0.8f;
  Handle<AudioMixer> mixer;
  Handle<AudioSource> uiEffectTeller;
  float curUI = -1;
  float curEffect = -1;
  float curBackground = -1;
};

}  // namespace orehold
