#pragma once

#include "engine/widgets/Toggle.h"

namespace orehold {

class Text;

/// A toggle that shows its child "True" while on and its child "False" while off, making them when it lacks them.
class TogglePro : public Toggle {
 public:
  Handle<Node> True();
  Handle<Node> False();

 protected:
  void Awake() override;

 private:
  Handle<Node> Side(Handle<Node>& kept, std::string_view name, bool activeWhenMade);
  void Show(bool isOn);

  Handle<Node> _true;
  Handle<Node> _false;
};

/// A button whose label turns pale while it is disabled.
class ButtonEx : public Button {
 public:
  static void Describe(TypeBuilder<ButtonEx>& type);

  Handle<orehold::Text> Text() const { return text; }

 protected:
  void OnStateChanged(State state) override;

 private:
  Handle<orehold::Text> text;
  Color normalTextColor{1, 1, 1, 1};
  Color disableTextColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
};

}  // namespace orehold
