#pragma once

#include "engine/core/Math.h"
#include "foundation/panels/BaseUI.h"

namespace orehold {

class Animation;
class AudioSource;
class Button;
class Camera;
class Fly;
class Image;
class Slider;
class Sprite;
class Text;
enum class MsgType;

/// The main screen over the castle and the mine: the player's level and purse, the castle's health, what the mine
/// yields, and the buttons to every other panel. It levels the player up, and lands the experience of each fallen
/// monster. Showing it begins the run.
class HUDPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<HUDPanel>& type);

  // Bound to the buttons of the template.
  void OnLevelUpgrade();
  void OnSetting();
  void OnTurntable();
  void OnUpSkill();
  void OnReborn();
  void OnCollectFetter();
  void OpenHero();
  void OpenCashOut();
  void OpenStore();
  void OpenTask();
  void OpenLimitedBoxPanel();
  void Test();
  void Fly();
  void Fly2();

  /// Checkpoints passed since the game was started.
  static int PassTimes();
  /// What the limited chest's button says with so many seconds to go.
  static std::string CountdownText(int remain);
  /// The limited chest has been earned, is not yet opened, and its wait is over.
  bool ChestOpens() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShow(const Args& arg) override;
  void LateUpdate() override;

  Handle<Camera> UiCamera();
  Sequence CheckOffline();
  Sequence RefreshOutputLater();
  void RefreshOutput();
  void RefreshExp();
  void RefreshUpgradeButton();
  void RefreshChestTime();
  void ShowChest(bool shown);

  void OnExpChange() { isRefreshExp = true; }
  void OnGoldChange() { isRefreshGold = true; }
  void OnLineChange() { isRefreshLine = true; }
  void OnRebornMsg();
  void OnHpChange(MsgType, const Args& args);
  void OnDeadComplete();
  void OnStoryStop();
  void OnMonsterDead(MsgType, const Args& args);
  void OnFlyGold(MsgType, const Args& args);
  void OnPassLevel();
  void LandExp(int exp, Vec3 target);

  Handle<Slider> hp;
  Handle<Text> hpInfo;
  Handle<Node> reviveMask;
  Handle<Image> hp_color_img;
  Color hp_color_change{1, 1, 1, 1};
  Color hp_color_origin{1, 1, 1, 1};
  float flashtime = 0.2f;
  float _flashtime = 0;
  bool is_flash = false;

  Handle<Slider> exp;
  Handle<Text> exp_text;
  Handle<Text> lvInfo;
  Handle<Text> gold;
  Handle<Text> diamond;
  Handle<Button> upgradeBtn;
  Handle<Sprite> upgradeNormalState;
  Handle<Sprite> upgradeHasState;
  Handle<Animation> upgradeAni;
  Handle<Node> upgradeEffect;

  Handle<Node> outputNode;
  Handle<Text> outLineCount;
  Handle<Text> goldOutputNum;
  Handle<Text> diamondOutputNum;
  Handle<Text> diamondCollectNum;
  Handle<Button> diamondCollectBtn;

  Handle<Button> chestBtn;
  Handle<Text> chestGetTime;
  int passNeed = 5;
  int waitForTime = 120;
  int passChestGetTime = 0;
  int lastPassChestGetTime = 0;

  Handle<orehold::Fly> goldfly;
  Handle<orehold::Fly> diamodfly;
  Handle<Node> beginNode;
  Handle<Node> goldEndNode;
  Handle<Node> diamodEndNode;

  Handle<AudioSource> audioSource;
  float audioInterval = 30;
  float soundTime = 0;

  Handle<Node> group;
  Handle<Node> anit;
  Handle<Node> finger;

  bool isRefreshGold = false;
  bool isRefreshExp = false;
  bool isRefreshLine = false;
  bool listensToExp = false;
  Handle<Camera> uiCamera;
};

}  // namespace orehold
