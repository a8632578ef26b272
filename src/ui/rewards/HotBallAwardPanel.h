#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class ADButton;
class Text;

/// The diamonds of the flying bonus ball, which a video earns.
class HotBallAwardPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<HotBallAwardPanel>& type);

 private:
  void OnShow(const Args& arg) override;
  void OnADComplate(bool ret);

  Handle<ADButton> btn;
  Handle<Text> diamondText;

  int diamond = 0;
  int level = 0;
  int historyHighestUnlockLevel = 0;
};

}  // namespace orehold
