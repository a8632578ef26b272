#pragma once

#include <string>

#include "data/enums/GuideType.h"
#include "data/enums/ItemType.h"
#include "engine/scene/Node.h"
#include "ui/guide/GuideConditions.h"

namespace orehold {
class Camera;
class DropManager;
class RectTransform;
class Text;
}  // namespace orehold

/// What the tutorial's trees do: find what a chapter points at, place the hole and the hint over it, wait for the tap,
/// and write the chapter down as done.
namespace orehold::GameGuide {

using SharedCamera = Shared<Handle<Camera>>;
using SharedNode = Shared<Handle<Node>>;

/// Takes the camera of the node at a path of the scene.
class FindCamera final : public Action {
 public:
  static void Describe(TypeBuilder<FindCamera>& type);
  TaskStatus OnUpdate() override;

  SharedCamera camera;
  std::string path;
};

/// Waits until there are more live monsters than `index`, and takes that one.
class FindMonter final : public Action {
 public:
  static void Describe(TypeBuilder<FindMonter>& type);
  TaskStatus OnUpdate() override;

  SharedMonster monster;
  int index = 0;
};

/// Waits for the opening story's monster, and takes it.
class FindStoryMonter final : public Action {
 public:
  static void Describe(TypeBuilder<FindStoryMonter>& type);
  TaskStatus OnUpdate() override;

  SharedMonster monster;
};

/// Takes the first dropped item of a kind that is on show, such as a chest waiting on the road to be tapped.
class FindDrop final : public Action {
 public:
  static void Describe(TypeBuilder<FindDrop>& type);
  TaskStatus OnUpdate() override;

  SharedNode drop;
  ItemType type = ItemType::Chest;

 private:
  Handle<DropManager> drops;
};

/// Takes the node of a panel that shows.
class FindPanel final : public Action {
 public:
  static void Describe(TypeBuilder<FindPanel>& type);
  TaskStatus OnUpdate() override;

  SharedNode panel;
  std::string panelName;
};

/// Hands a node from one variable to the other, in the direction that `toTransfrom` says.
class GameObjectOrTranfrom final : public Action {
 public:
  static void Describe(TypeBuilder<GameObjectOrTranfrom>& type);
  TaskStatus OnUpdate() override;

  SharedNode gameObject;
  SharedNode transform;
  bool toTransfrom = true;
};

/// Runs until the button on `btnNode` is tapped; fails at once when there is no button.
class ListenButton final : public Action {
 public:
  static void Describe(TypeBuilder<ListenButton>& type);
  void OnStart() override;
  TaskStatus OnUpdate() override;
  void OnEnd() override;

  SharedNode btnNode;

 private:
  Handle<Node> listened;
  bool clicked = false;
  bool missing = false;
};

/// Holds the waves back, or starts them anew from the first group of the checkpoint.
class MonstersControl final : public Action {
 public:
  static void Describe(TypeBuilder<MonstersControl>& type);
  TaskStatus OnUpdate() override;

  bool pause = false;
};

/// Brings the mine's view to its top at once.
class ProduceMoveToTop final : public Action {
 public:
  static void Describe(TypeBuilder<ProduceMoveToTop>&) {}
  TaskStatus OnUpdate() override;
};

/// Writes a chapter down as done.
class RecordGuide final : public Action {
 public:
  static void Describe(TypeBuilder<RecordGuide>& type);
  TaskStatus OnUpdate() override;

  GuideType type = GuideType::None;
};

/// Sizes `uiNode` and lays it over a point of `follow`, both being in the interface.
class SetMaskPos final : public Action {
 public:
  static void Describe(TypeBuilder<SetMaskPos>& type);
  TaskStatus OnUpdate() override;

  SharedNode follow;
  Vec2 sizeDelta{};
  Vec2 offset{};
  Handle<RectTransform> uiNode;
};

/// Writes a chapter's bit into a variable.
class SetSharedGuideType final : public Action {
 public:
  static void Describe(TypeBuilder<SetSharedGuideType>& type);
  TaskStatus OnUpdate() override;
  void OnReset() override;

  GuideType targetValue = GuideType::None;
  Shared<int> targetVariable;
};

class SetText final : public Action {
 public:
  static void Describe(TypeBuilder<SetText>& type);
  TaskStatus OnUpdate() override;

  Handle<Text> text;
  std::string content;
};

/// Sizes `uiNode` and lays it over a point of `follow`, which is in the world, as the two cameras see them.
class SetUIPosBySenceNode final : public Action {
 public:
  static void Describe(TypeBuilder<SetUIPosBySenceNode>& type);
  TaskStatus OnUpdate() override;

  SharedNode follow;
  SharedCamera fllowCamera;
  Vec2 sizeDelta{};
  Vec2 offset{};
  Handle<RectTransform> uiNode;
  SharedCamera uiCamera;
};

/// Keeps `uiNode` over the monster for as long as the tree lets it run.
class UIFllowMonter final : public Action {
 public:
  static void Describe(TypeBuilder<UIFllowMonter>& type);
  TaskStatus OnUpdate() override;

  SharedMonster monster;
  Handle<RectTransform> uiNode;
  SharedCamera uiCamera;
};

/// Writes each step of its life to the log, for trying trees out.
class Test final : public Action {
 public:
  static void Describe(TypeBuilder<Test>&) {}
  void OnAwake() override;
  void OnStart() override;
  TaskStatus OnUpdate() override;
  void OnEnd() override;
  void OnReset() override;
};

}  // namespace orehold::GameGuide
