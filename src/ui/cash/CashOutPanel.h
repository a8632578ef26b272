#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Slider;
class Text;

/// The cash balance on its way to the amount that can be paid out.
class CashOutPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<CashOutPanel>& type);

 private:
  void OnShow(const Args& arg) override;

  Handle<Text> total_dollar;
  Handle<Text> now_dollar;
  Handle<Slider> bar;
  Handle<Node> cashout_btn;
};

/// Adds a fixed amount of cash to the balance.
class CashPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<CashPanel>& type);

  void GetDoller();
  void CloseDoller() { Hide(); }

 private:
  Handle<Text> dollar_text;
  /// In cents.
  int dollar = 0;
  Handle<Node> get_btn;
};

}  // namespace orehold
