#pragma once

#include "engine/widgets/Button.h"

namespace orehold {

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
 public:
  static void Describe(TypeBuilder<ToggleGroup>& type);

  /// Whether a click may switch off the one that is on.
  bool allowSwitchOff = false;
};

/// A switch that each click flips.
class Toggle : public Clickable {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` when that is a change.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  void OnValidate() override;

  /// Shown only in that state.
  Handle<Node> on;
  Handle<Node> off;
  Event<bool> onValueChanged;

 protected:
  void OnEnable() override;
  void OnClicked() override;

 private:
  void Switch(bool value, bool notify);
  void ShowState();

  bool isOn = false;
};

}  // namespace orehold
