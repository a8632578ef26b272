#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Image;
class Text;

/// One reborn buff: what it gives, and the diamonds that unlock it or raise it a level.
class RebornTipsPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<RebornTipsPanel>& type);

  void Refresh(int level);
  void OnClick();

 private:
  void OnShow(const Args& arg) override;

  Handle<Text> title;
  Handle<Text> level;
  Handle<Text> tip;
  Handle<Text> gold;
  Handle<Image> icon;
  Handle<Node> btn;
  Handle<Node> unlockObj;
  Handle<Node> upgradeObj;

  int id = 0;
  int lv = 0;
  /// The diamonds of the next level; -1 at the top.
  int price = -1;
};

}  // namespace orehold
