#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Button;
class Text;

/// Warns a minor of the time played. It is shown with today's whole hours.
class AntiAddictionPanel : public BaseUI {
 public:
  /// From here on nothing is earned.
  static constexpr int kTiredHours = 3;
  /// The warning of this hour cannot be closed.
  static constexpr int kUnhealthyHours = 5;

  static void Describe(TypeBuilder<AntiAddictionPanel>& type);

 private:
  void OnShow(const Args& arg) override;

  Handle<Text> text;
  Handle<Button> btn;
};

}  // namespace orehold
