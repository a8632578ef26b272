#pragma once

#include <functional>
#include <string>

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Animation;
class Camera;
class Monster;
class Graphic;
class PlayableDirector;
class SkeletonGraphic;
class Text;

/// The opening story: the curtain opens on two short scenes, shuts and opens between them, and then the story's
/// monster comes on for the player to strike down. It plays once a save, and can be skipped at any moment.
class StoryPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<StoryPanel>& type);

  void StartStory();
  void OnSkip();
  /// Ends the story, once, whatever it is doing.
  void Close();

 private:
  void OnShow(const Args& arg) override;
  void OnHide() override;
  void Start() override;

  void OnStop(Handle<PlayableDirector> director);
  void OnStop2(Handle<PlayableDirector> director);
  Sequence Check(Handle<PlayableDirector> director);
  /// Calls `func` after that much game time, or at once for none.
  Sequence Func(float delay, std::function<void()> func);
  void StartSequenceAfter(float delay, std::function<void()> func);
  void PlaceCurtain();
  /// The camera that draws this panel, through which a point of the field is placed on it.
  Handle<Camera> PanelCamera() const;
  void FollowMonster(const Monster& monster) const;
  void SetCastleOrder(int order) const;

  Handle<Graphic> mask;
  Handle<Node> curtain;
  Handle<SkeletonGraphic> skeleton;
  Handle<Animation> ani;
  Vec3 storyPos{};
  Vec3 curtainPos{};
  std::string monsterNode;
  /// Where the scenes write their captions.
  Handle<Text> caption;
  /// Shown while the player is to strike the monster.
  Handle<Node> fightTip;
  /// The hand that sweeps across the monster during the fight, kept over it as it walks.
  Handle<Node> swipeHint;

  float startDelay = 0.667f;
  float midDelay = 1.667f;
  Handle<PlayableDirector> current;
  bool closing = false;
};

}  // namespace orehold
