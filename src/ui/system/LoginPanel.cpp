/*
 * Hides itself whenever it is shown, and otherwise only clears the hints of its two input fields.
 */
#include "ui/system/LoginPanel.h"

#include "engine/widgets/InputField.h"

namespace orehold {

OREHOLD_TYPE(LoginPanel, BaseUI);

void LoginPanel::Describe(TypeBuilder<LoginPanel>& type) {
  type.Field("name", &LoginPanel::name)
      .Field("pw", &LoginPanel::pw)
      .Method("OnLogin", &LoginPanel::OnLogin)
      .Method("OnHideName", &LoginPanel::OnHideName)
      .Method("OnHidePw", &LoginPanel::OnHidePw);
}

void LoginPanel::OnShow(const Args& /*arg*/) { Hide(); }

void LoginPanel::OnHideName() {
  // A field may have no placeholder. Nothing here turns a hidden one on again.
  if (name->placeholder) name->placeholder->SetActive(false);
}

void LoginPanel::OnHidePw() {
  if (pw->placeholder) pw->placeholder->SetActive(false);
}

}  // namespace orehold
