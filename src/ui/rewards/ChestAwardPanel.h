#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class ADButton;
class RewardList;

/// What a level reward's chest holds. Once the level is reached, a video claims it through the level rewards.
class ChestAwardPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<ChestAwardPanel>& type);

 private:
  void OnShow(const Args& arg) override;
  void OnHide() override;
  void OnADComplate(bool ret);

  Handle<RewardList> list;
  Handle<ADButton> adBtn;
  /// Says what it takes while the level is still ahead.
  Handle<Node> locked;

  int chestID = 0;
  /// The level reward's row.
  int itemID = 0;
  bool canGet = false;
  bool playEffect = false;
};

}  // namespace orehold
