#pragma once

#include <vector>

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Button;
class SignItem;

/// The week of sign-in rewards, of which today's can be claimed once.
class SignPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<SignPanel>& type);

  void OnGetReward();
  void Close() { DestroySelf(); }
  void Get() {}

 private:
  void OnShow(const Args& arg) override;
  /// Today's place in the cycle, from 1.
  int Today() const;

  Handle<Node> clsBtn;
  Handle<Button> getBtn;
  std::vector<Handle<SignItem>> items;
};

}  // namespace orehold
