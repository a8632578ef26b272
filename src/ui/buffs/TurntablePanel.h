#pragma once

#include <vector>

#include "foundation/panels/BaseUI.h"

namespace orehold {

class ADButton;
class Animation;
class Button;
class Image;
class Sprite;
class Text;

/// The lucky wheel: a free spin a day, more after videos, and the timed buff of the slot where it stops.
class TurntablePanel : public BaseUI {
 public:
  /// A slot of the wheel.
  struct Item {
    static void Describe(TypeBuilder<Item>& type);

    int BuffID() const { return buffID; }
    Handle<Sprite> GetSpirte() const { return sprite; }

    int id = 0;
    Handle<Text> numText;
    Handle<Image> icon;
    int buffID = 0;
    Handle<Sprite> sprite;
  };

  static void Describe(TypeBuilder<TurntablePanel>& type);

  void OnClickedRotate();
  void Test();
  /// The slot that the wheel stands on.
  int Slot() const { return rotNum; }
  bool IsTurning() const { return !isPause; }

 private:
  void OnShow(const Args& arg) override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnADComplate(bool ret);
  void Rotate();
  void OnComplate();
  void Complate();
  void HideEffect();
  void ShowRunningBuff();
  bool FreeSpinLeft() const;

  Handle<Node> wheelNode;
  Handle<Animation> animation;
  Handle<Node> effect;
  Handle<Button> wheelBtn;
  Handle<ADButton> adBtn;
  Handle<Button> closeBtn;
  Handle<Node> lockObj;
  Handle<Node> unlockObj;
  Handle<Image> useBuffIcon;
  Handle<Text> buffTime;
  std::vector<Item> items;
  int cyclesNum = 3;
  float duration = 4;
  float delay = 2;

  bool isPause = true;
  int rotNum = 0;
  /// The timer between the wheel's stop and its reward.
  int rewardTimer = 0;
  int buffID = 0;
  float lastTime = 0;
  int playerLevel = 0;
  int historyHighestUnlockLevel = 0;
};

}  // namespace orehold
