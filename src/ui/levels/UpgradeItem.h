#pragma once

#include "engine/scene/Node.h"

namespace orehold {

class Button;
class Image;
class Sprite;
class Text;
struct LevelRewardConfig;

/// One level reward: gold taken with a tap once the level is reached, and a chest that a video earns before it
/// expires.
class UpgradeItem : public Component {
 public:
  static void Describe(TypeBuilder<UpgradeItem>& type);

  void Init(const LevelRewardConfig& config, int curLevel, int pastTime, bool getGold, bool getAD, int reachTime);
  void Upgrade(int curLevel);
  void UpdateTimeInfo(int time, int pastTime);
  void OnGetAdAward();
  void OnGetGoldBtn();
  void OnAdBtn();

  int ID() const;
  bool IsPastAD() const { return isPastAD; }

 private:
  void SetClickState();

  Handle<Text> levelInfo;
  Handle<Node> sliderLight1;
  Handle<Node> sliderLight2;
  Handle<Image> adAwardIcon;
  Handle<Node> adAwardEffect;
  Handle<Button> adAwardButton;
  Handle<Node> adAwardCheck;
  Handle<Text> adAwardRemainTime;
  Handle<Node> adAwardPast;
  Handle<Button> goldAwardBtn;
  Handle<Node> goldAwardEffect;
  Handle<Text> goldNum;
  Handle<Node> goldCheck;
  Handle<Sprite> boxOpenSprite;

  const LevelRewardConfig* cfg = nullptr;
  bool isGetGold = false;
  bool isGetAD = false;
  bool isPastAD = false;
  bool active = false;
  int adTime = -1;
};

}  // namespace orehold
