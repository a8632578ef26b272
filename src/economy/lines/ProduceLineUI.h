#pragma once

#include "economy/lines/ProduceLine.h"

namespace orehold {

class Button;
class Canvas;
class Text;

/// The card of a production line, drawn over the mine: the revive button, what unlocking takes, or the figures and the
/// upgrade offer. Each frame it keeps one button's state current.
class ProduceLineUI : public Component {
 public:
  /// The button that is polled.
  enum class Check { None, Unlock, UpgradeAD, UpgradeDiamond, UpgradeGold, UpgradeLine };

  static void Describe(TypeBuilder<ProduceLineUI>& type);

  void Init(Handle<ProduceLine> owner, int id);
  void Hide(bool hide);
  void SetUnlockState(ProduceLine::State state);
  void RefreshUpgradeInfo(int level);
  void RefreshProduceInfo();
  /// Again at each player or castle level while the line waits to be unlocked.
  void UnlockStateCheck();

  // The buttons.
  void OnGoldUnlockBtn();
  void OnDiamondUnlockBtn();
  void OnAdUnlockBtn();
  void OnGoldUpgradeBtn();
  void OnDiamondUpgradeBtn();
  void OnAdUpgradeBtn();
  void OnReviveBtn();
  void CheckUnlockBtn();

  Check Polled() const { return uiCheck; }

 private:
  void Update() override;
  void Unlock(ProduceLine::HandleType type);
  void OnUnlockVideo(bool watched);
  void OnUpgradeVideo(bool watched);
  void PlayEffect();
  void PlayUnlockEffect();
  void ShowUnlockGlow(bool shown);
  static void SetShown(Handle<Button> button, bool shown);
  void ShowAdTip(int watched, int needed);

  Handle<Canvas> rootCanvas;
  Handle<Node> reviveMask;
  Handle<Node> infoNode;
  Handle<Text> lineInfo;
  Handle<Text> inputInfo;
  Handle<Text> minerNumInfo;
  Handle<Text> digTimeInfo;
  Handle<Text> capacityInfo;
  Handle<Node> unlockNode;
  Handle<Text> unlockLvInfo;
  Handle<Text> unlockBattleLvInfo;
  Handle<Text> unlockGoldInfo;
  Handle<Button> unlockGoldBtn;
  Handle<Text> unlockDiamondInfo;
  Handle<Button> unlockDiamondBtn;
  Handle<Text> unlockADTip;
  Handle<Button> unlockADBtn;
  Handle<Node> upgradeNode;
  Handle<Text> upgradeGoldInfo;
  Handle<Button> upgradeGoldBtn;
  Handle<Text> upgradeDiamondInfo;
  Handle<Button> upgradeDiamondBtn;
  Handle<Button> upgradeAdBtn;
  Handle<Text> upgradeLineUnlockInfo;
  Handle<Node> upgradeLinelock;
  Handle<Text> lineLevel;

  int lineID = 0;
  Handle<ProduceLine> line;
  Handle<Node> unlockGoldBtnEffect;
  Check uiCheck = Check::None;
};

}  // namespace orehold
