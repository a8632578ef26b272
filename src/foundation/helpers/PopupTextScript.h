#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/TextMesh.h"

namespace orehold {

/// A label that springs up, changes colour and goes. It plays once when it is to be destroyed afterwards, and
/// otherwise each time that it is enabled.
class PopupTextScript : public Component {
 public:
  static void Describe(TypeBuilder<PopupTextScript>& type);

  /// A `special` one ends yellow in place of orange.
  void Popup(bool special);
  void Popup(std::string_view text, bool special);

 private:
  void OnEnable() override;
  void Start() override;
  void ShowLabel() { LabelText->GetNode().SetActive(true); }
  void EndLife();

  Handle<Tween> _killTween;
  bool autoDestroy = false;
  float delay = 0;
  float duration = 0.8f;
  Handle<TextMesh> LabelText;
  float high = 100;
  bool played = false;
};

}  // namespace orehold
