#include "ui/story/StoryPanel.h"

#include <fmt/core.h>

#include "battle/castle/Battlefield.h"
#include "battle/world/GameWorld.h"
#include "data/save/PlayerData.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/motion/Animation.h"
#include "engine/motion/PlayableDirector.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/pools/ResourcesBuilder.h"
#include "foundation/presentation/RiggetAnimationTool.h"
#include "ui/story/StoryMonstory.h"

namespace orehold {
namespace {

constexpr std::string_view kStoryObject = "Animation/P_Plot_01";
constexpr std::string_view kFirstScene = "Animation/Tl_Plot_01";
constexpr std::string_view kSecondScene = "Animation/Tl_Plot_02";
constexpr std::string_view kExitClip = "A_StoryPanel_Exit";
constexpr std::string_view kCaptionTrack = "Caption";
constexpr float kCurtainMix = 0.2f;
constexpr float kExitSeconds = 0.5f;
constexpr float kNoDelay = 0.001f;
/// The castle is drawn over the story's scenes, and back under the fight once the monster comes.
constexpr int kCastleOverScenes = 1;
constexpr int kCastleUsual = -2;

Handle<TimelineAsset> LoadScene(std::string_view path) {
  const Handle<TimelineAsset> scene = Resources::Load<TimelineAsset>(path);
  if (!scene) throw std::runtime_error(fmt::format("the story has no scene '{}'", path));
  return scene;
}

}  // namespace

OREHOLD_TYPE(StoryPanel, BaseUI);

void StoryPanel::Describe(TypeBuilder<StoryPanel>& type) {
  type.Field("mask", &StoryPanel::mask)
      .Field("curtain", &StoryPanel::curtain)
      .Field("skeleton", &StoryPanel::skeleton)
      .Field("ani", &StoryPanel::ani)
      .Field("storyPos", &StoryPanel::storyPos)
      .Field("curtainPos", &StoryPanel::curtainPos)
      .Field("monsterNode", &StoryPanel::monsterNode)
      .Field("caption", &StoryPanel::caption)
      .Field("fightTip", &StoryPanel::fightTip)
      .Method("OnSkip", &StoryPanel::OnSkip);
}

void StoryPanel::OnShow(const Args& arg) {
  BaseUI::OnShow(arg);
  if (mask) mask->raycastTarget = true;
  PlaceCurtain();
  StartSequenceAfter(startDelay, [this] { StartStory(); });
}

void StoryPanel::Start() {
  if (skeleton) RiggetAnimationTool::PlayAnimation(skeleton, "Open", false, 1, kCurtainMix);
}

void StoryPanel::PlaceCurtain() {
  if (!curtain) return;
  const Handle<Camera> world = Camera::Main();
  const Handle<Graphic> first = curtain->GetComponentInChildren<Graphic>(Include::Inactive);
  const Handle<Canvas> canvas = first ? Canvas::RootOf(first->GetNode()) : Handle<Canvas>();
  const Handle<Camera> ui = canvas ? canvas->EventCamera() : Handle<Camera>();
  if (!world || !ui) return;
  const Vec3 screen = world->WorldToScreenPoint(curtainPos);
  const Vec3 placed = ui->ScreenToWorldPoint({screen.x, screen.y, 0});
  curtain->SetPosition({placed.x, placed.y, 0});
}

void StoryPanel::StartStory() {
  const Handle<Node> story = ResourcesBuilder::Instance().GetGameObject(kStoryObject);
  if (!story) throw std::runtime_error(fmt::format("the story has no stage '{}'", kStoryObject));
  story->SetPosition(storyPos);
  current = story->GetOrAddComponent<PlayableDirector>();
  current->playableAsset = LoadScene(kFirstScene);
  current->SetGenericBinding(kCaptionTrack, caption);
  story->SetActive(true);
  current->stopped.Add(Bind(this, &StoryPanel::OnStop));
  current->Play();
  SetCastleOrder(kCastleOverScenes);
}

void StoryPanel::OnStop(Handle<PlayableDirector> director) {
  director->stopped.RemoveAllOf(this);
  if (skeleton) {
    RiggetAnimationTool::PlayAnimation(skeleton, "Shut", false, 1, kCurtainMix);
    RiggetAnimationTool::AddAnimation(skeleton, "Open", false, kCurtainMix);
  }
  StartSequenceAfter(midDelay, [this, director] {
    if (!director) return;
    director->stopped.Add(Bind(this, &StoryPanel::OnStop2));
    director->Play(LoadScene(kSecondScene));
  });
}

void StoryPanel::OnStop2(Handle<PlayableDirector> director) {
  director->stopped.RemoveAllOf(this);
  StartSequence(Check(director));
}

Sequence StoryPanel::Check(Handle<PlayableDirector> director) {
  if (mask) mask->raycastTarget = false;
  const Handle<Node> child = director->GetNode().Find(monsterNode);
  if (!child) throw std::runtime_error(fmt::format("the story's stage has no monster '{}'", monsterNode));
  const Handle<StoryMonstory> monster = StoryMonstory::Create(child);
  SetCastleOrder(kCastleUsual);
  if (fightTip) fightTip->SetActive(true);
  while (monster && !monster->IsDestroy) co_await NextFrame{};
  Close();
}

void StoryPanel::OnHide() {
  // Hidden by a defeat, it could never be shown again: the story ends there, and the main screen gets its buttons.
  if (!closing) Close();
}

void StoryPanel::OnSkip() {
  // The story's fight is where the swipe is shown first. A player who skips it has not seen it, so the tutorial's
  // first chapter stays due and shows the swipe on the first monster of the waves.
  Close();
}

void StoryPanel::Close() {
  // A skip while the exit plays, or the monster's fall in the same frame as a skip, must not end the story twice.
  if (std::exchange(closing, true)) return;
  StopAllSequences();
  if (current) current->stopped.RemoveAllOf(this);
  PlayerData::Instance().SetStory(1);
  if (fightTip) fightTip->SetActive(false);
  if (ani) ani->Play(kExitClip);
  // An invocation, and not a sequence, so that the panel goes even when a defeat has hidden it.
  const Handle<PlayableDirector> director = current;
  Invoke(kExitSeconds, Bind(this, [this, director] {
           if (director) Destroy(Handle<Node>(director->GetNode()));
           DestroySelf();
         }));
  SendMsg(MsgType::StoryStop);
  SetCastleOrder(kCastleUsual);
}

void StoryPanel::SetCastleOrder(int order) const {
  if (!GameWorld::Existing()) return;
  const Handle<Battlefield> castle = GameWorld::Instance().Battlefield();
  if (castle && castle->CasterRenderer()) castle->CasterRenderer()->sortingOrder = order;
}

void StoryPanel::StartSequenceAfter(float delay, std::function<void()> func) {
  StartSequence(Func(delay, std::move(func)));
}

Sequence StoryPanel::Func(float delay, std::function<void()> func) {
  if (delay > kNoDelay) co_await WaitSeconds{delay};
  func();
}

}  // namespace orehold
