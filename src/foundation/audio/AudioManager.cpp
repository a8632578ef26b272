/*
 * Plays background music and interface sounds through two audio sources and keeps a volume for
 * each group. The Levels table ties a group to its name and to its initial and current fields, so
 * the volume methods loop over it instead of treating groups one by one. Awake finds the mixer,
 * prepares the sources and sets the starting values; Start then applies the saved volumes.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"
#include "foundation/audio/SoundManager.h"

namespace orehold {
namespace {

constexpr float kDecibelRange = 50;

}  // namespace

OREHOLD_TYPE(AudioManager, Component);
OREHOLD_ENUM(AudioGroup, All, Background, Effect, UI);

/// Where one group's level is kept.
struct AudioManager::Level {
  AudioGroup group;
  /// Of both the mixer's parameter and the preference.
  std::string_view name;
  // Pointers to members: a row names a field, and this->* reaches it in the instance at hand.
  float AudioManager::*initial;
  float AudioManager::*current;
};

std::span<const AudioManager::Level> AudioManager::Levels() {
  // A new group needs a row here to be set, saved and restored. All has no row, since it stands
  // for every one of them.
  static constexpr Level kLevels[] = {
      {AudioGroup::Effect, "EffectVolume", &AudioManager::effectVolume, &AudioManager::curEffect},
      {AudioGroup::UI, "UiVolume", &AudioManager::uiVolume, &AudioManager::curUI},
      {AudioGroup::Background, "BackgroundVolume", &AudioManager::backgroundVolme, &AudioManager::curBackground},
  };
  return kLevels;
}

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
  type.Field("uiVolume", &AudioManager::uiVolume)
      .Field("effectVolume", &AudioManager::effectVolume)
      .Field("backgroundVolme", &AudioManager::backgroundVolme)
      .Field("mixer", &AudioManager::mixer)
      .Field("uiEffectTeller", &AudioManager::uiEffectTeller)
      .Field("backgroundTeller", &AudioManager::backgroundTeller);
}

AudioManager& AudioManager::Instance() { return InstanceMadeAs<SoundManager>(); }

void AudioManager::Awake() {
  MonoSingleton::Awake();
  // Comes before Prepare, which cannot route a source without the mixer.
  if (!mixer) mixer = Resources::Load<AudioMixer>(AudioMixer::kGameMixerPath);
  Prepare(uiEffectTeller, "UI");
  Prepare(backgroundTeller, "Master/Background");
  for (const Level& level : Levels()) this->*level.current = this->*level.initial;
}

void AudioManager::Prepare(Handle<AudioSource>& source, std::string_view group) {
  // A source assigned beforehand is kept, and only its output is changed.
  if (!source) source = GetNode().AddComponent<AudioSource>();
  if (!mixer) return;
  if (const auto groups = mixer->FindMatchingGroups(group); !groups.empty()) source->output = groups.front();
}

void AudioManager::Start() {
  // With nothing saved the initial level is used, and SetVolume then saves it, so a later change
  // of the initial field does not replace it.
  for (const Level& level : Levels()) SetVolume(Preferences::GetFloat(level.name, this->*level.initial), level.group);
}

void AudioManager::SetVolume(float v, AudioGroup group) {
  // Without a mixer neither the current level nor the preference changes.
  if (!mixer) return;
  v = Clamp01(v);
  for (const Level& level : Levels()) {
    if (group != level.group && group != AudioGroup::All) continue;
    this->*level.current = v;
    // Maps 0 to 1 onto decibels in a straight line: 1 gives 0, 0.5 gives -25 and 0 gives -50.
    mixer->SetFloat(level.name, (v - 1) * kDecibelRange);
    Preferences::SetFloat(level.name, v);
  }
}

float AudioManager::GetDefaultVolume(AudioGroup group) const {
  for (const Level& level : Levels()) {
    if (level.group == group) return this->*level.initial;
  }
  // Reached for All, which has no single default; real levels are expected from 0 to 1, so -1
  // stands apart.
  return -1;
}

void AudioManager::PlayBGaudio(Handle<AudioClip> clip, bool isLoop) {
  if (!backgroundTeller) return;
  // The clip and loop flag are set before Play, so that playback starts with them.
  backgroundTeller->clip = clip;
  backgroundTeller->loop = isLoop;
  backgroundTeller->Play();
}

void AudioManager::PlayOneShot(Handle<AudioClip> clip) {
  // Uses the source's present volume as the volume of the sound.
  if (uiEffectTeller) PlayOneShot(clip, uiEffectTeller->Volume());
}

void AudioManager::PlayOneShot(Handle<AudioClip> clip, float volume) {
  if (uiEffectTeller) uiEffectTeller->PlayOneShot(clip, volume);
}

}  // namespace orehold
