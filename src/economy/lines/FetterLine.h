#pragma once

#include "economy/lines/BaseLine.h"

namespace orehold {

class Button;
class Canvas;
class Image;
class ProduceLine;
class Slider;
class Sprite;
class Text;
struct FetterAttCfg;
struct FetterLineConfig;

/// The band below a group of shafts. It rises as they all do, and then grants them gold, the game a bonus, and the
/// player diamonds by the clock. It is enabled while that clock is on show.
class FetterLine : public BaseLine {
 public:
  static void Describe(TypeBuilder<FetterLine>& type);

  /// `lines` starts with the shallowest.
  void SetProduceLineData(std::vector<Handle<ProduceLine>> lines, int id);
  void Init() override;
  float Hight() const override { return hight; }

  // From the lines of its group.
  void OnLineRun();
  void OnLineStop();
  void OnLineUpgrade();
  /// From the world. A revive that has cost the group a line costs the band its level.
  void OnRevive();

  /// The diamonds of one period.
  int GetDiamodoOutPut() const;
  /// The diamonds that wait to be collected.
  int GetCollectDiamod() const;
  void OnGetDiamodBtn();

  int Level() const { return level; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnMagicPropertyChange();
  void OnAutoCollectDiamond();

  static int GetDiamodNum(int diamond);
  const FetterAttCfg& LevelCfg(int number) const;
  void SetFetterState(bool isActive);
  void SetFetterAtt();
  void ClearFetterAtt();
  void FetterUpgrade();
  void StartPeriod();
  void ShowCountdown(std::int64_t secondsLeft);
  void SetCurrentInfo();

  float hight = 0.7f;
  Handle<Canvas> rootCanvas;
  Handle<Node> mask;
  Handle<Text> fetterInfo;
  Handle<Image> buffIcon;
  Handle<Text> buffInfo;
  Handle<Image> goldIcon;
  Handle<Text> goldInfo;
  Handle<Button> diamondBtn;
  Handle<Slider> diamondSlider;
  Handle<Text> diamondTime;
  Handle<Text> diamondNum;
  Handle<Node> effect;
  Handle<Sprite> lockSprite;
  Handle<Sprite> goldSprite;

  int fetterID = 0;
  std::vector<Handle<ProduceLine>> group;
  const FetterLineConfig* fetterCfg = nullptr;
  /// The second of the game clock that the countdown shows.
  int lastTime = 0;
  int maxLevel = 0;
  /// The second at which the present period began.
  int time = 0;
  int level = 0;
  bool active = false;
};

}  // namespace orehold
