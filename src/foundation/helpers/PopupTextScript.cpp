/*
 * Plays a label's rise and tint as tweens and sets a timer that ends the popup. Enabling or
 * starting the component plays the plain version, while callers may play it with their own text
 * and colour. When the timer runs out, the node is destroyed or merely switched off, in which case
 * enabling it plays the popup again.
 */
#include "foundation/helpers/PopupTextScript.h"

#include "engine/motion/Tweens.h"

namespace orehold {
namespace {

constexpr float kRiseSeconds = 0.2f;
constexpr float kTintSeconds = 0.3f;
constexpr Color kOrange{1, 0.5f, 0.25f, 1};
constexpr Color kYellow{1, 1, 0.25f, 1};

}  // namespace

OREHOLD_TYPE(PopupTextScript, Component);

void PopupTextScript::Describe(TypeBuilder<PopupTextScript>& type) {
  type.Field("autoDestroy", &PopupTextScript::autoDestroy)
      .Field("delay", &PopupTextScript::delay)
      .Field("duration", &PopupTextScript::duration)
      .Field("LabelText", &PopupTextScript::LabelText)
      .Field("high", &PopupTextScript::high)
      .Method("Popup", static_cast<void (PopupTextScript::*)(bool)>(&PopupTextScript::Popup));
}

void PopupTextScript::OnEnable() {
  if (!autoDestroy) Popup(false);
}

void PopupTextScript::Start() {
  // Playing again would take the colour from one that its maker has just played as special.
  if (autoDestroy && !played) Popup(false);
}

void PopupTextScript::Popup(std::string_view text, bool special) {
  // Activation may itself play the plain popup through OnEnable, so the text and the requested
  // colour are applied after it.
  GetNode().SetActive(true);
  LabelText->Label()->SetText(text);
  Popup(special);
}

void PopupTextScript::Popup(bool special) {
  played = true;
  const Handle<Node> node = LabelText->GetNode();
  if (delay > 0) {
    node->SetActive(false);
    Tweens::DelayedCall(delay, Bind(this, &PopupTextScript::ShowLabel)).SetRealTime();
  }

  Tweens::KillAllOf(node);
  // Only the height returns to zero, so that a replay rises from the same place.
  node->SetLocalPosition(node->LocalPosition() * Vec3(1, 0, 1));
  Tweens::LocalMoveY(node, high, kRiseSeconds).SetEase(Ease::OutBack).SetDelay(delay);

  const Handle<Text> label = LabelText->Label();
  Tweens::KillAllOf(label);
  label->color = {};
  Tweens::Tint(label, special ? kYellow : kOrange, kTintSeconds).SetEase(Ease::InQuad).SetDelay(delay);

  // The timer of an earlier play would otherwise switch the node off in the middle of this one.
  if (!autoDestroy) Tweens::Kill(_killTween);
  // With the defaults this falls at 0.8 seconds, half a second after the tint has finished.
  _killTween = Tweens::DelayedCall(delay + duration, Bind(this, &PopupTextScript::EndLife)).SetRealTime();
}

void PopupTextScript::EndLife() {
  if (autoDestroy) {
    Destroy(GetNode());
  } else {
    GetNode().SetActive(false);
  }
}

}  // namespace orehold
