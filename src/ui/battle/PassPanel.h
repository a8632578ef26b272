#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Animation;
class Button;
class Slider;
class Text;

/// The checkpoint bar over the field: the checkpoint, how many of its monster groups have come and the boss challenge.
/// Each passed checkpoint plays a victory, and reminds of the day's sign-in when it is still open.
class PassPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<PassPanel>& type);

  void ChallengeBoss();
  void OnUp();
  void OnDown();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnStart();
  void OnPassLevel();
  void RemindSign();
  void Refresh();
  void ShowCheckpoint(int checkpoint);

  Handle<Button> bossBtn;
  Handle<Animation> victory;
  Handle<Node> fightObj;
  Handle<Node> skillsObj;
  Handle<Text> levelText;
  Handle<Text> curGroupText;
  Handle<Text> allGroupText;
  Handle<Slider> groupSlider;

  int currentGroup = 0;
  int level = 0;
  /// The checkpoint that the caption reads, which it shows even before the shafts run again.
  int captionLevel = 0;
  bool isRunning = false;
  /// The boss count when the button was last judged; -1 has it judged again.
  int change = -1;
};

}  // namespace orehold
