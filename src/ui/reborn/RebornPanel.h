#pragma once

#include <vector>

#include "foundation/messages/MsgType.h"
#include "foundation/panels/BaseUI.h"
#include "foundation/pools/TemplatePool.h"

namespace orehold {

class ADButton;
class RebornItem;
class SkeletonGraphic;
class Text;

/// Reborn: the run's progress given up for diamonds, and the permanent buffs that diamonds buy.
class RebornPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<RebornPanel>& type);

  /// Whether some owned buff can be raised a level with the diamonds held.
  static bool Check();
  /// The diamonds of a reborn now.
  static int GetRebornDiamond();
  /// The player level that the reborns done so far require, or 0 for none.
  static int RequiredLevel(int rebornTimes);

  bool CheckReborn() const;
  void OnReborn();
  void OnOpenTips();
  void OnCloseTips();
  void Refresh(int id);

 private:
  void OnCreate(const Args& arg) override;
  void OnShow(const Args& arg) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void OnADComplate(bool ret);
  void Choose(int amount);
  void SendReborn();
  void CreateItem(int id);
  void ClearItem();
  void OnRebornChange(MsgType type, const Args& arg);
  void OnDiamondChange() { refreshGold = true; }

  Handle<SkeletonGraphic> skeleton;
  Handle<Text> rebornShow;
  Handle<Text> rebornShow2;
  Handle<Text> adText;
  Handle<Text> diamondShow;
  Handle<ADButton> adBtn;
  Handle<Node> effectRoot;
  Handle<Node> tips;
  Handle<RebornItem> original;

  int reborn = 0;
  std::vector<Handle<RebornItem>> items;
  UObjectPool<RebornItem> pool;
  bool refreshGold = false;
  /// Set from a choice until the reborn is sent, so that the reward is paid once.
  bool choosing = false;
  /// The timer that sends the chosen reborn once its animation has played.
  int rebornTimer = 0;
  int playerLevel = 0;
  int historyHighestUnlockLevel = 0;
};

}  // namespace orehold
