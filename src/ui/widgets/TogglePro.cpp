/*
 * Gives a toggle two child nodes that swap as its value changes, and a button a label whose colour
 * follows its state. Side finds or makes each child on first use and keeps it, so later calls skip
 * the search.
 */
#include "ui/widgets/TogglePro.h"

#include "engine/widgets/Text.h"

namespace orehold {

OREHOLD_TYPE(TogglePro, Toggle);
OREHOLD_TYPE(ButtonEx, Button);

Handle<Node> TogglePro::True() { return Side(_true, "True", true); }

Handle<Node> TogglePro::False() { return Side(_false, "False", false); }

Handle<Node> TogglePro::Side(Handle<Node>& kept, std::string_view name, bool activeWhenMade) {
  if (kept) return kept;
  for (const auto& child : GetNode().Children()) {
    if (child->Name() == name) return kept = child.get();
  }
  kept = Node::Create(std::string(name), &GetNode());
  kept->SetLocalPosition(Vec3(0));
  kept->SetLocalScale(Vec3(1));
  kept->SetActive(activeWhenMade);
  return kept;
}

void TogglePro::Awake() {
  Toggle::Awake();
  // The listener below reports changes only, so the starting value is shown by hand.
  Show(IsOn());
  // The callback holds a handle rather than a bare pointer and does nothing once the toggle is
  // gone.
  onValueChanged.Add([self = Handle<TogglePro>(this)](bool isOn) {
    if (self) self->Show(isOn);
  });
}

void TogglePro::Show(bool isOn) {
  True()->SetActive(isOn);
  False()->SetActive(!isOn);
}

void ButtonEx::Describe(TypeBuilder<ButtonEx>& type) {
  type.Field("text", &ButtonEx::text)
      .Field("normalTextColor", &ButtonEx::normalTextColor)
      .Field("disableTextColor", &ButtonEx::disableTextColor);
}

void ButtonEx::OnStateChanged(State state) {
  Button::OnStateChanged(state);
  // The label is optional; without one only the base button reacts.
  if (text) text->color = state == State::Disabled ? disableTextColor : normalTextColor;
}

}  // namespace orehold
