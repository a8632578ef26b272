/*
 * Edits one line of text from the host's input events while the field has the focus. Focus
 * subscribes ReadKeys to the input phase and EndEdit takes it out again. Typing and deleting go
 * through SetText, which applies the limit and raises the change event, and ShowText derives label
 * and placeholder from the text, the focus and the caret.
 */
#include "engine/widgets/InputField.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Utf8.h"

namespace orehold {

OREHOLD_TYPE(InputField, Selectable);

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Field("text", &InputField::text)
      .Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("password", &InputField::password)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("SetText", &InputField::SetText);
}

void InputField::SetText(std::string_view value) {
  if (characterLimit > 0) value = Utf8::Prefix(value, static_cast<std::size_t>(characterLimit));
  if (text == value) return;
  // The copy is made before the assignment, because `value` may point into `text` itself, as it
  // can after a backspace.
  text = std::string(value);
  ShowText();
  onValueChanged(text);
}

void InputField::Focus() {
  // The exchange stands last, so a refused focus leaves the flag alone and a repeated one does not
  // subscribe ReadKeys twice.
  if (!IsActiveAndEnabled() || !IsInteractable() || std::exchange(focused, true)) return;
  Runtime::Current().On(Phase::Input).Add(Bind(this, &InputField::ReadKeys));
  ShowText();
}

void InputField::EndEdit() {
  if (!std::exchange(focused, false)) return;
  Runtime::Current().On(Phase::Input).RemoveAllOf(this);
  ShowText();
  onEndEdit(text);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void InputField::ReadKeys() {
  using Kind = InputEvent::Kind;
  for (const InputEvent& event : Runtime::Current().host.Events()) {
    // An earlier event of the same frame may have ended the edit; the rest is then not typed.
    if (!focused) return;
    if (event.kind == Kind::Text) SetText(text + event.text);
    if (event.kind == Kind::Backspace && !text.empty()) SetText(Utf8::Prefix(text, Utf8::Length(text) - 1));
    if (event.kind == Kind::Enter) EndEdit();
    if (event.kind == Kind::PointerDown && Pointer::Raycast(event.position).clickTarget != &GetNode()) EndEdit();
  }
  // Only the fraction of the clock counts: 7.3 shows the caret, 7.8 hides it.
  const bool blink = std::fmod(Time::Real(), 1.0) < 0.6;
  if (std::exchange(caretShown, blink) != blink) ShowText();
}

void InputField::ShowText() {
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
  if (!label) return;
  std::string shown = password ? std::string(Utf8::Length(text), '*') : text;
  // The caret keeps its room while it is off, so that a centred text stands still.
  if (focused) shown += caretShown ? "|" : "<color=#00000000>|</color>";
  label->SetText(shown);
}

}  // namespace orehold
