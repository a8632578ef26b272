#pragma once

#include <vector>

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Button;
class RewardList;
class Text;

/// The chest of the day that passed checkpoints earn. It counts down to its claim time, and is gone once claimed.
class LimitedBoxPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<LimitedBoxPanel>& type);

  /// The chest drawn for the one pending, 0 before a draw. It lasts until the claim, but not past the run.
  static int& PendingChest();

  void OnGetBtn();

 private:
  void OnShow(const Args& arg) override;
  void OnHide() override;
  void Update() override;
  void ShowTime(int now);
  void EnableGet();

  Handle<RewardList> list;
  /// The chests to draw from.
  std::vector<int> ids;
  Handle<Text> time;
  Handle<Text> tip;
  Handle<Button> getBtn;

  int getTime = 0;
  int lastTime = 0;
  bool playEffect = false;
};

}  // namespace orehold
