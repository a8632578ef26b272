#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class InputField;

/// A name and password form. The game has no accounts, so it steps aside as soon as it is shown.
class LoginPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<LoginPanel>& type);

  void OnLogin() {}
  void OnHideName();
  void OnHidePw();

 private:
  void OnShow(const Args& arg) override;

  Handle<InputField> name;
  Handle<InputField> pw;
};

}  // namespace orehold
