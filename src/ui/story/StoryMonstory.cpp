/*
 * Turns a stage node into a monster that can be fought, announces it and remembers it for
 * Monster(). From then on it drives itself: each Update runs the usual creature step or, once
 * IsDestroy is set, hides the node and reports the death. The StoryStop message can bring that end
 * early.
 */
#include "ui/story/StoryMonstory.h"

#include <limits>

#include "battle/objects/GameHelp.h"
#include "data/config/GameDataHelp.h"
#include "foundation/cameras/CameraConvert.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {
namespace {

constexpr int kStoryMonsterKind = 1;

/// The story monster created last, kept for the run.
struct LastStoryMonster {
  Handle<StoryMonstory> monster;
};

}  // namespace

OREHOLD_TYPE(StoryMonstory, Monster);

Handle<StoryMonstory> StoryMonstory::Create(Handle<Node> obj) {
  const MonsterCfg& kind = GameDataHelp::Instance().GetMonsterConfig(kStoryMonsterKind);
  const Handle<StoryMonstory> monster = obj->GetOrAddComponent<StoryMonstory>();
  // The widest range a float can hold. The lower end needs lowest(), since min() of a float is the
  // smallest positive normal value.
  monster->FightRange = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
  monster->Init(kind.baseHP, 0, kind.baseSpeed, kind.skillIDs, 0);
  obj->SetPosition(CameraConvert::Instance().ConvertByY(obj->Position(), GameHelp::GroundHeight()));
  obj->SetActive(true);
  SendMsg(MsgType::CreateStoryMonster, {monster});
  Service<LastStoryMonster>().monster = monster;
  return monster;
}

Handle<StoryMonstory> StoryMonstory::Monster() { return Service<LastStoryMonster>().monster; }

void StoryMonstory::OnEnable() { Observe(this).On(MsgType::StoryStop, &StoryMonstory::OnStoryStop); }

void StoryMonstory::OnDisable() { RemoveObservers(this); }

void StoryMonstory::OnStoryStop() {
  // A monster that has already fallen is left alone, so the story's end does not kill it twice.
  if (!IsDestroy) Dead(true);
}

void StoryMonstory::Update() {
  if (IsDestroy) {
    GetNode().SetActive(false);
    if (OnDead) OnDead(this);
    return;
  }
  OnUpdate();
}

}  // namespace orehold
