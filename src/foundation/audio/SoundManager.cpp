/*
 * Finds audio clips by path and changes the background music with a fade. Clips that were found
 * stay in a cache until a scene loads. A fade is a sequence that lowers the volume, switches the
 * clip and raises the volume again; its id is kept so that disabling can stop it.
 */
#include "foundation/audio/SoundManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace orehold {

OREHOLD_TYPE(SoundManager, AudioManager);

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
  type.Field("fadeTime", &SoundManager::fadeTime)
      .Field("music", &SoundManager::music)
      .Method("PlayEffectOneShot", &SoundManager::PlayEffectOneShot)
      .Method("RandomNextMusic", &SoundManager::RandomNextMusic);
}

SoundManager& SoundManager::Instance() {
  auto* manager = dynamic_cast<SoundManager*>(&AudioManager::Instance());
  if (!manager) throw std::logic_error("playing by path needs a SoundManager, and the scene has a plain AudioManager");
  return *manager;
}

void SoundManager::OnEnable() { Service<Scene>().sceneLoaded.Add(Bind(this, &SoundManager::OnSceneLoaded)); }

void SoundManager::OnDisable() {
  Service<Scene>().sceneLoaded.RemoveAllOf(this);
  if (!fade) return;
  StopSequence(std::exchange(fade, {}));
  // A fade stopped halfway would leave the music at the level it had reached.
  if (backgroundTeller) backgroundTeller->SetVolume(1);
}

Handle<AudioClip> SoundManager::GetClip(std::string_view fname) {
  if (const auto found = effclips.find(fname); found != effclips.end()) return found->second;
  const Handle<AudioClip> clip = Resources::Load<AudioClip>(fname);
  // Only clips that exist are kept, so a missing path is looked up and warned about at every
  // request.
  if (clip) {
    effclips.emplace(fname, clip);
  } else {
    LogWarning("没有找到音效" + std::string(fname));
  }
  return clip;
}

void SoundManager::FadeMusic(Handle<AudioClip> clip, bool isLoop) {
  if (!backgroundTeller) return;
  // Fade divides by fadeTime, so zero or less has to switch at once.
  if (fadeTime <= 0) return PlayBGaudio(clip, isLoop);
  fade = StartSequence(Fade(clip, isLoop));
}

void SoundManager::RandomNextMusic() {
  if (music.empty() || !backgroundTeller) return;
  auto index = static_cast<std::size_t>(CosmeticRandom().Range(0, static_cast<int>(music.size())));
  // Stepping on by one avoids a repeat: of three tracks, a drawn 2 that is already playing becomes
  // 0. A single track comes back to itself.
  if (music[index] == backgroundTeller->clip) index = (index + 1) % music.size();
  FadeMusic(music[index], true);
}

Sequence SoundManager::Fade(Handle<AudioClip> clip, bool isLoop) {
  // The time left runs down and back up by each frame's length.
  float t = fadeTime;
  while (t >= 0) {
    backgroundTeller->SetVolume(t / fadeTime);
    co_await NextFrame{};
    t -= Time::Delta();
  }
  PlayBGaudio(clip, isLoop);
  while (t <= fadeTime) {
    backgroundTeller->SetVolume(t / fadeTime);
    co_await NextFrame{};
    t += Time::Delta();
  }
  backgroundTeller->SetVolume(1);
  fade = {};
}

}  // namespace orehold
