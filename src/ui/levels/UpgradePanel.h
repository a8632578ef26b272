#pragma once

#include <vector>

#include "foundation/messages/MsgType.h"
#include "foundation/panels/BaseUI.h"
#include "foundation/pools/TemplatePool.h"

namespace orehold {

class Slider;
class Text;
class UpgradeItem;

/// The rewards of the player's levels, under the present level and its experience bar.
class UpgradePanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<UpgradePanel>& type);

  const std::vector<Handle<UpgradeItem>>& Rows() const { return items; }

 private:
  void OnCreate(const Args& arg) override;
  void OnShow(const Args& arg) override;
  void OnHide() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnExpChange() { SetExp(false); }
  void OnPlayerUpgrade();
  void OnAwardAD(MsgType type, const Args& arg);
  void SetExp(bool changeLevel);

  Handle<Node> end;
  Handle<Node> endLight;
  Handle<Node> endGray;
  Handle<UpgradeItem> original;
  Handle<Text> curLevel;
  Handle<Text> nextLevel;
  Handle<Slider> expSlider;
  /// How long a reached level's chest waits for its video.
  int pastTime = 600;

  int playerLevel = 0;
  int lastTime = -1;
  std::vector<Handle<UpgradeItem>> items;
  UObjectPool<UpgradeItem> pool;
};

}  // namespace orehold
