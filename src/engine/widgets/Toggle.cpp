/*
 * Keeps an on/off state, shows one of two objects for it and lets a group hold its toggles to one
 * choice. Clicks and both setters meet in Switch.
 */
#include "engine/widgets/Toggle.h"

namespace orehold {

OREHOLD_TYPE(ToggleGroup, Component);
OREHOLD_TYPE(Toggle, Clickable);

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Field("isOn", &Toggle::isOn)
      .Field("on", &Toggle::on)
      .Field("off", &Toggle::off)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) { Switch(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Switch(value, false); }

void Toggle::Switch(bool value, bool notify) {
  // The state is stored first, and only switching on touches the group, so the nested calls that
  // switch others off go no deeper.
  if (std::exchange(isOn, value) == value) return;
  ShowState();
  if (const Handle<ToggleGroup> group = GetNode().GetComponentInParent<ToggleGroup>(); group && value) {
    for (const Handle<Toggle> other : group->GetNode().GetComponentsInChildren<Toggle>(Include::Inactive)) {
      // Toggles that find another group, such as a nested one, are left alone. The others report
      // off before this one reports on.
      if (other != this && other->GetNode().GetComponentInParent<ToggleGroup>() == group) other->Switch(false, notify);
    }
  }
  if (notify) onValueChanged(value);
}

void Toggle::OnValidate() {
  Clickable::OnValidate();
  ShowState();
}

void Toggle::OnEnable() {
  Clickable::OnEnable();
  ShowState();
}

void Toggle::OnClicked() {
  const Handle<ToggleGroup> group = GetNode().GetComponentInParent<ToggleGroup>();
  // In a group without allowSwitchOff, clicking the toggle that is on does nothing; SetIsOn can
  // still switch it off.
  if (!isOn || !group || group->allowSwitchOff) SetIsOn(!isOn);
}

void Toggle::ShowState() {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

}  // namespace orehold
