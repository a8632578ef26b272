/*
 * Carries out the single steps of the tutorial's trees. Finders put a camera, a monster or a node
 * into a shared variable, and the placing steps read such variables to lay an interface node over
 * the target, so a finder has to run first. Other steps wait for a tap, hold the waves, set a text
 * or record progress. The returned status steers the tree: Running asks to be called again,
 * Failure tells that something needed is absent, and Success lets the tree go on.
 */
#include "ui/guide/GuideActions.h"

#include "battle/drops/DropManager.h"
#include "battle/drops/ItemItem.h"
#include "battle/monsters/Monster.h"
#include "battle/waves/CreatureManager.h"
#include "battle/world/InputControl.h"
#include "data/language/I18NMgr.h"
#include "data/save/PlayerData.h"
#include "engine/core/EngineLog.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/panels/EventListen.h"
#include "foundation/panels/UIManager.h"
#include "ui/story/StoryMonstory.h"

namespace orehold::GameGuide {
namespace {

TaskStatus Answer(bool yes) { return yes ? TaskStatus::Success : TaskStatus::Failure; }

/// The world point under a screen point, at the depth that a node keeps.
Vec3 Across(Vec3 world, Handle<Camera> from, Handle<Camera> to, float keptZ) {
  // The screen is the common ground of the two cameras: what the first sees at pixel (300, 500) is
  // placed where the second shows that same pixel. The depth that comes back is dropped in favour
  // of keptZ.
  const Vec3 screen = from->WorldToScreenPoint(world);
  const Vec3 placed = to->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {placed.x, placed.y, keptZ};
}

}  // namespace

OREHOLD_TYPE(FindCamera, Action);
OREHOLD_TYPE(FindMonter, Action);
OREHOLD_TYPE(FindStoryMonter, Action);
OREHOLD_TYPE(FindDrop, Action);
OREHOLD_TYPE(FindPanel, Action);
OREHOLD_TYPE(GameObjectOrTranfrom, Action);
OREHOLD_TYPE(ListenButton, Action);
OREHOLD_TYPE(MonstersControl, Action);
OREHOLD_TYPE(ProduceMoveToTop, Action);
OREHOLD_TYPE(RecordGuide, Action);
OREHOLD_TYPE(SetMaskPos, Action);
OREHOLD_TYPE(SetSharedGuideType, Action);
OREHOLD_TYPE(SetText, Action);
OREHOLD_TYPE(SetUIPosBySenceNode, Action);
OREHOLD_TYPE(UIFllowMonter, Action);
OREHOLD_TYPE(Test, Action);

void FindCamera::Describe(TypeBuilder<FindCamera>& type) {
  type.Field("camera", &FindCamera::camera).Field("path", &FindCamera::path);
}

TaskStatus FindCamera::OnUpdate() {
  const Handle<Node> node = Service<Scene>().Find(path);
  if (!node) return TaskStatus::Failure;
  // Stored before it is tested, so a node without a camera leaves the variable empty instead of
  // holding an earlier camera. A path that finds no node leaves the variable as it was.
  camera.Set(node->GetComponent<Camera>());
  return Answer(static_cast<bool>(camera.Get()));
}

void FindMonter::Describe(TypeBuilder<FindMonter>& type) {
  type.Field("monster", &FindMonter::monster).Field("index", &FindMonter::index);
}

TaskStatus FindMonter::OnUpdate() {
  const CreatureManager& creatures = CreatureManager::Instance();
  // The index counts from 0: index 2 keeps waiting at two monsters and is met at three.
  if (index >= creatures.MonsterCount()) return TaskStatus::Running;
  monster.Set(creatures.FindMonster(index));
  return TaskStatus::Success;
}

void FindStoryMonter::Describe(TypeBuilder<FindStoryMonter>& type) { type.Field("monster", &FindStoryMonter::monster); }

TaskStatus FindStoryMonter::OnUpdate() {
  const Handle<StoryMonstory> story = StoryMonstory::Monster();
  if (!story) return TaskStatus::Running;
  monster.Set(Handle<orehold::Monster>(story));
  return TaskStatus::Success;
}

void FindDrop::Describe(TypeBuilder<FindDrop>& type) {
  type.Field("drop", &FindDrop::drop).Field("type", &FindDrop::type);
}

TaskStatus FindDrop::OnUpdate() {
  // The scene is searched once: the tree asks every frame while the chapter waits.
  if (!drops) drops = Service<Scene>().FindComponent<DropManager>();
  // With no manager found this falls through to failure, and the next call searches the scene
  // again.
  if (drops) {
    for (const Handle<ItemItem> item : drops->Items()) {
      // An item must be active along with its parents; one that is switched off is passed over,
      // even when its type fits.
      if (item && item->Type() == type && item->GetNode().IsActiveInHierarchy()) {
        drop.Set(Handle<Node>(item->GetNode()));
        return TaskStatus::Success;
      }
    }
  }
  // Clears the find of an earlier call, so that later steps do not point at an item that is no
  // longer on show.
  drop.Set(nullptr);
  return TaskStatus::Failure;
}

void FindPanel::Describe(TypeBuilder<FindPanel>& type) {
  type.Field("panel", &FindPanel::panel).Field("panelName", &FindPanel::panelName);
}

TaskStatus FindPanel::OnUpdate() {
  const Handle<BaseUI> found = UIManager::Instance().FindUI(panelName);
  // A failed search leaves the variable untouched, unlike FindDrop, which empties it.
  if (!found) return TaskStatus::Failure;
  panel.Set(Handle<Node>(found->GetNode()));
  return TaskStatus::Success;
}

void GameObjectOrTranfrom::Describe(TypeBuilder<GameObjectOrTranfrom>& type) {
  type.Field("gameObject", &GameObjectOrTranfrom::gameObject)
      .Field("transform", &GameObjectOrTranfrom::transform)
      .Field("toTransfrom", &GameObjectOrTranfrom::toTransfrom);
}

TaskStatus GameObjectOrTranfrom::OnUpdate() {
  // With toTransfrom set, the node goes from `gameObject` into `transform`, otherwise the other
  // way round. An empty source fails and leaves the target's value standing.
  const SharedNode& from = toTransfrom ? gameObject : transform;
  const SharedNode& to = toTransfrom ? transform : gameObject;
  if (!from.Get()) return TaskStatus::Failure;
  to.Set(from.Get());
  return TaskStatus::Success;
}

void ListenButton::Describe(TypeBuilder<ListenButton>& type) { type.Field("btnNode", &ListenButton::btnNode); }

void ListenButton::OnStart() {
  // Cleared on each start, since a tap from an earlier run would otherwise end this one at once.
  clicked = false;
  const Handle<Node> node = btnNode.Get();
  // OnStart has no status to return, so the lack of a button is noted here and reported by
  // OnUpdate.
  missing = !node || !node->GetComponent<Button>();
  if (missing) return;
  listened = node;
  // The tap takes the relay off and sets a flag; the tree learns of it at the next OnUpdate.
  node->GetOrAddComponent<EventListen>()->SetButtonClick(Bind(this, [this] {
    if (listened) listened->GetComponent<EventListen>()->RemoveButtonClick();
    clicked = true;
  }));
}

TaskStatus ListenButton::OnUpdate() {
  if (missing) return TaskStatus::Failure;
  return clicked ? TaskStatus::Success : TaskStatus::Running;
}

void ListenButton::OnEnd() {
  // A chapter that is broken off must not leave its relay behind to fire later.
  if (listened) {
    if (const Handle<EventListen> relay = listened->GetComponent<EventListen>()) relay->RemoveButtonClick();
  }
  // Forgotten here because OnStart returns early when there is no button; an old handle would then
  // make OnEnd take the relay off a button of an earlier run.
  listened = nullptr;
}

void MonstersControl::Describe(TypeBuilder<MonstersControl>& type) { type.Field("pause", &MonstersControl::pause); }

TaskStatus MonstersControl::OnUpdate() {
  if (pause) {
    CreatureManager::Instance().Pause();
  } else {
    CreatureManager::Instance().Play();
  }
  return TaskStatus::Success;
}

TaskStatus ProduceMoveToTop::OnUpdate() {
  InputControl::Instance().Top();
  return TaskStatus::Success;
}

void RecordGuide::Describe(TypeBuilder<RecordGuide>& type) { type.Field("type", &RecordGuide::type); }

TaskStatus RecordGuide::OnUpdate() {
  PlayerData& save = PlayerData::Instance();
  // The OR adds this chapter and keeps those already recorded: 5 with chapter bit 2 becomes 7, and
  // recording it again leaves 7.
  save.SetGuides(save.GetGuides() | static_cast<int>(type));
  return TaskStatus::Success;
}

void SetMaskPos::Describe(TypeBuilder<SetMaskPos>& type) {
  type.Field("follow", &SetMaskPos::follow)
      .Field("sizeDelta", &SetMaskPos::sizeDelta)
      .Field("offset", &SetMaskPos::offset)
      .Field("uiNode", &SetMaskPos::uiNode);
}

TaskStatus SetMaskPos::OnUpdate() {
  const Handle<Node> target = follow.Get();
  if (!target || !uiNode) return TaskStatus::Failure;
  uiNode->SetSize(sizeDelta);
  // The offset is in the target's own space and so turns and scales with it: (10, 0) on an
  // unrotated target at (100, 50) with scale 2 lands at (120, 50). The size set above is taken as
  // it is.
  uiNode->GetNode().SetPosition(target->TransformPoint({offset, 0}));
  return TaskStatus::Success;
}

void SetSharedGuideType::Describe(TypeBuilder<SetSharedGuideType>& type) {
  type.Field("targetValue", &SetSharedGuideType::targetValue)
      .Field("targetVariable", &SetSharedGuideType::targetVariable);
}

TaskStatus SetSharedGuideType::OnUpdate() {
  targetVariable.Set(static_cast<int>(targetValue));
  return TaskStatus::Success;
}

void SetSharedGuideType::OnReset() {
  targetValue = GuideType::None;
  targetVariable = Shared<int>(0);
}

void SetText::Describe(TypeBuilder<SetText>& type) {
  type.Field("text", &SetText::text).Field("content", &SetText::content);
}

TaskStatus SetText::OnUpdate() {
  if (!text) return TaskStatus::Failure;
  // The line is a key of the language asset, whose keys are the Chinese texts themselves.
  text->SetText(I18NMgr::Instance().GetStrOrRet(content));
  return TaskStatus::Success;
}

void SetUIPosBySenceNode::Describe(TypeBuilder<SetUIPosBySenceNode>& type) {
  type.Field("follow", &SetUIPosBySenceNode::follow)
      .Field("fllowCamera", &SetUIPosBySenceNode::fllowCamera)
      .Field("sizeDelta", &SetUIPosBySenceNode::sizeDelta)
      .Field("offset", &SetUIPosBySenceNode::offset)
      .Field("uiNode", &SetUIPosBySenceNode::uiNode)
      .Field("uiCamera", &SetUIPosBySenceNode::uiCamera);
}

TaskStatus SetUIPosBySenceNode::OnUpdate() {
  const Handle<Node> target = follow.Get();
  // An empty camera variable falls back to the main camera here, and to the interface camera
  // below. The check comes after both, since a fallback can be absent too.
  const Handle<Camera> from = fllowCamera.Get() ? fllowCamera.Get() : Camera::Main();
  const Handle<Camera> to = uiCamera.Get() ? uiCamera.Get() : UIManager::Instance().UICamera();
  if (!target || !uiNode || !from || !to) return TaskStatus::Failure;
  uiNode->SetSize(sizeDelta);
  Node& node = uiNode->GetNode();
  // The node keeps its own z, so the move does not change its depth in the interface. It is placed
  // once; a target that moves on is not followed.
  node.SetPosition(Across(target->TransformPoint({offset, 0}), from, to, node.Position().z));
  return TaskStatus::Success;
}

void UIFllowMonter::Describe(TypeBuilder<UIFllowMonter>& type) {
  type.Field("monster", &UIFllowMonter::monster)
      .Field("uiNode", &UIFllowMonter::uiNode)
      .Field("uiCamera", &UIFllowMonter::uiCamera);
}

TaskStatus UIFllowMonter::OnUpdate() {
  const Handle<orehold::Monster> found = monster.Get();
  const Handle<Camera> to = uiCamera.Get() ? uiCamera.Get() : UIManager::Instance().UICamera();
  if (!found || !uiNode || !Camera::Main() || !to) return TaskStatus::Failure;
  Node& node = uiNode->GetNode();
  node.SetPosition(Across(found->GetNode().Position(), Camera::Main(), to, node.Position().z));
  // Running, not Success, has the position worked out anew at each update. The step ends by itself
  // only through the failure above, when the monster, the node or a camera is absent.
  return TaskStatus::Running;
}

void Test::OnAwake() { LogInfo("OnAwake"); }
void Test::OnStart() { LogInfo("OnStart"); }
// Succeeds at its first update, so it does not hold up the tree it is put in.
TaskStatus Test::OnUpdate() {
  LogInfo("OnUpdate");
  return TaskStatus::Success;
}
void Test::OnEnd() { LogInfo("OnEnd"); }
void Test::OnReset() { LogInfo("OnReset"); }

}  // namespace orehold::GameGuide
