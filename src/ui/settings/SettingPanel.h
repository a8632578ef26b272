#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Toggle;

/// Switches for the music and the sounds, and the ways to rate and to share the game.
class SettingPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<SettingPanel>& type);

  void MiuscSwtich(bool isOn);
  void SoundSwtich(bool isOn);
  void OnComment();
  void OnShare();

 private:
  void OnShow(const Args& arg) override;

  Handle<Toggle> miusc;
  Handle<Toggle> sound;
};

}  // namespace orehold
