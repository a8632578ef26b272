#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class ADButton;
class Image;
class Text;

/// A single item with its count. The take button comes after a pause, and a video doubles the count.
class RewardPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<RewardPanel>& type);

  void OnGet();

 private:
  void OnShow(const Args& arg) override;
  void Init();
  void ShowBtn();
  void OnADComplate(bool ret);
  void Get();

  Handle<Node> btn;
  Handle<Image> icon;
  Handle<Text> numText;
  Handle<Text> tip;
  Handle<ADButton> adBtn;
  float wait_time = 3;

  int id = 0;
  int num = 0;
  /// The item's own count, of which `num` is a multiple.
  int single = 1;
  int playerLevel = 0;
  int historyHighestUnlockLevel = 0;
  int timer = 0;
};

}  // namespace orehold
