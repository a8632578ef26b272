/*
 * Answers presses with a squash of the picture, and clicks with a sound and a call to OnClicked.
 * OnStateChanged notes the time and the amount of squash at each change. Squash works out the
 * present amount from these whenever Modify asks, so nothing is stepped from frame to frame.
 */
#include "engine/widgets/Button.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace orehold {
namespace {

// Each per second.
constexpr float kPressRate = 45;
constexpr float kSpringDamping = 11;
constexpr float kSpringRadians = 27;
constexpr double kSpringSeconds = 0.6;

/// Plays the controls' sounds. A control cannot, as its click often hides it.
class ControlSounds {
 public:
  void Play(const std::string& path) {
    const Handle<AudioClip> clip = Resources::Load<AudioClip>(path);
    if (!clip) return LogError("there is no sound " + path);
    if (!source) MakeSource();
    source->PlayOneShot(clip);
  }

 private:
  void MakeSource() {
    const Handle<Node> node = Node::Create("ControlSounds");
    node->KeepAcrossScenes();
    source = node->AddComponent<AudioSource>();
    source->output = AudioMixerGroup::FromData(Data::OfText("Master/UI"));
  }

  Handle<AudioSource> source;
};

}  // namespace

OREHOLD_TYPE(Clickable, Selectable);
OREHOLD_TYPE(Button, Clickable);
OREHOLD_TYPE(PressEvents, Component);

void Clickable::Describe(TypeBuilder<Clickable>& type) {
  type.Field("sound", &Clickable::sound).Field("pressScale", &Clickable::pressScale);
}

void Clickable::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (!sound.empty()) Service<ControlSounds>().Play(sound);
  OnClicked();
}

void Clickable::OnStateChanged(State state) {
  if (held == (state == State::Pressed)) return;
  // The shortest tap still gets the whole bounce.
  squashAtChange = held ? 1 : Squash();
  // Squash, just called, reads the old time and the old held, so both may change only after it.
  changedAt = Time::Real();
  held = !held;
}

void Clickable::OnDisable() {
  Selectable::OnDisable();
  // Clearing both puts the control at rest, so it does not finish an old bounce when it is enabled
  // again.
  held = false;
  squashAtChange = 0;
}

float Clickable::Squash() const {
  if (!held && squashAtChange == 0) return 0;
  const auto seconds = static_cast<float>(Time::Real() - changedAt);
  // The half makes a press show at once: from rest it starts at 0.5, and 1/45 s later it is at
  // about 0.82.
  if (held) return LerpUnclamped(1.0f, squashAtChange, 0.5f * std::exp(-kPressRate * seconds));
  // By now the swing has faded to about 0.001. An exact 0 lets Modify return early.
  if (seconds > kSpringSeconds) return 0;
  return squashAtChange * std::exp(-kSpringDamping * seconds) * std::cos(kSpringRadians * seconds);
}

void Clickable::Modify(WidgetState& state) const {
  state.grey |= !interactable;
  const float amount = Squash() * (1 - pressScale);
  const Node& node = GetNode();
  if (amount == 0 || !node.GetRect()) return;

  const Vec3 middle = node.TransformPoint(Vec3(node.GetRect()->LocalRect().Center(), 0));
  // It flattens more than it narrows: fully pressed at 0.92, amount is 0.08, the width 0.944 and
  // the height 0.896.
  const Vec3 scale(1 - 0.7f * amount, 1 - 1.3f * amount, 1);
  // The offset keeps the middle where it is. A distortion already in the state stays on the left,
  // so it applies after this one.
  state.distortion = state.distortion.value_or(Mat4()) * Compose(middle - middle * scale, Quat(), scale);
}

void Button::Describe(TypeBuilder<Button>& type) { type.Field("onClick", &Button::onClick); }

void PressEvents::Describe(TypeBuilder<PressEvents>& type) {
  type.Field("onDown", &PressEvents::onDown).Field("onUp", &PressEvents::onUp);
}

}  // namespace orehold
