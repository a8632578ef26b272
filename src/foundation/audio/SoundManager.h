#pragma once

#include "foundation/audio/AudioManager.h"

namespace orehold {

/// The audio manager of the game's scene: it plays by resource path, and fades from one track to the next.
class SoundManager : public AudioManager {
 public:
  static void Describe(TypeBuilder<SoundManager>& type);

  /// Throws when the scene's audio manager is a plain one.
  static SoundManager& Instance();
  /// Plays a sound once: `SoundManager::Play("Audio/Coin")`.
  static void Play(std::string_view fname) { Instance().PlayEffectOneShot(fname); }

  /// Warns of a clip that does not exist, and gives nothing.
  Handle<AudioClip> GetClip(std::string_view fname);
  void PlayEffectOneShot(std::string_view fname) { PlayOneShot(GetClip(fname)); }
  void PlayMusic(std::string_view fname, bool isLoop) { PlayBGaudio(GetClip(fname), isLoop); }
  void FadeMusic(Handle<AudioClip> clip, bool isLoop);
  void FadeMusic(std::string_view fname, bool isLoop) { FadeMusic(GetClip(fname), isLoop); }
  /// Fades to one of `music`, which is not the one that plays if there is another.
  void RandomNextMusic();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnSceneLoaded() { effclips.clear(); }
  Sequence Fade(Handle<AudioClip> clip, bool isLoop);

  TextMap<Handle<AudioClip>> effclips;
  SequenceId fade;
  float fadeTime = 0.2f;
  std::vector<Handle<AudioClip>> music;
};

}  // namespace orehold
