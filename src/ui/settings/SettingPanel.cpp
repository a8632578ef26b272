/*
 * Connects the two toggles and two buttons to the game-wide audio, comment and share services. The
 * panel keeps no setting of its own: showing it reads the current volumes into the toggles, and
 * flipping a toggle writes a volume straight back to AudioManager.
 */
#include "ui/settings/SettingPanel.h"

#include "engine/widgets/Toggle.h"
#include "foundation/audio/AudioManager.h"
#include "platform/device/Comment.h"
#include "platform/device/Share.h"

namespace orehold {
namespace {

/// Below this a volume counts as off.
constexpr float kSilent = 0.01f;

}  // namespace

OREHOLD_TYPE(SettingPanel, BaseUI);

void SettingPanel::Describe(TypeBuilder<SettingPanel>& type) {
  type.Field("miusc", &SettingPanel::miusc)
      .Field("sound", &SettingPanel::sound)
      .Method("MiuscSwtich", &SettingPanel::MiuscSwtich)
      .Method("SoundSwtich", &SettingPanel::SoundSwtich)
      .Method("OnComment", &SettingPanel::OnComment)
      .Method("OnShare", &SettingPanel::OnShare);
}

void SettingPanel::OnShow(const Args&) {
  const AudioManager& audio = AudioManager::Instance();
  // Set without notifying, because this only mirrors the current state; running the switch handler
  // here would replace a volume such as 0.4 with the group's default.
  miusc->SetIsOnWithoutNotify(audio.BackgroundVolme() > kSilent);
  sound->SetIsOnWithoutNotify(audio.EffectVolume() > kSilent);
}

void SettingPanel::MiuscSwtich(bool isOn) {
  AudioManager& audio = AudioManager::Instance();
  audio.SetVolume(isOn ? audio.GetDefaultVolume(AudioGroup::Background) : 0, AudioGroup::Background);
}

void SettingPanel::SoundSwtich(bool isOn) {
  AudioManager& audio = AudioManager::Instance();
  // One switch moves both groups. Switching on brings back each group's default, not the volume it
  // had before.
  audio.SetVolume(isOn ? audio.GetDefaultVolume(AudioGroup::UI) : 0, AudioGroup::UI);
  audio.SetVolume(isOn ? audio.GetDefaultVolume(AudioGroup::Effect) : 0, AudioGroup::Effect);
}

void SettingPanel::OnComment() { Comment::Instance().Send(); }

void SettingPanel::OnShare() { Share::Instance().Send(); }

}  // namespace orehold
