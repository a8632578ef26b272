#pragma once

#include "engine/types/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"

namespace orehold {

/// A line of text that the player types, from a click on it until Enter or a press elsewhere.
class InputField : public Selectable, public PointerClickHandler {
 public:
  static void Describe(TypeBuilder<InputField>& type);

  const std::string& GetText() const { return text; }
  /// Cuts it to the limit, and raises `onValueChanged` when that is a change.
  void SetText(std::string_view value);

  bool IsFocused() const { return focused; }
  void Focus();
  /// Raises `onEndEdit` if it was focused.
  void EndEdit();

  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void OnValidate() override { ShowText(); }

  Handle<Text> label;
  /// Shown while it is empty and not focused.
  Handle<Node> placeholder;
  /// 0 for no limit.
  int characterLimit = 0;
  /// Shows a star for each character.
  bool password = false;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReadKeys();
  void ShowText();

  std::string text;
  bool focused = false;
  bool caretShown = false;
};

}  // namespace orehold
