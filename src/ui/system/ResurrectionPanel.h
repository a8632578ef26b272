#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class ADButton;

/// The offer after the castle has fallen: a free revive, which costs what the world takes for it, or one after a
/// video, which costs nothing and leaves the castle a buff.
class ResurrectionPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<ResurrectionPanel>& type);

  void OnReviveBtn();
  void OnADComplate(bool ret);

 private:
  void OnShow(const Args& arg) override;

  Handle<ADButton> AdButton;
  int buffID = 5;
  int playerLevel = 0;
  int historyHighestUnlockLevel = 0;
};

}  // namespace orehold
