#include "battle/skills/BuffSkill.h"

#include "battle/castle/Battlefield.h"
#include "battle/world/GameWorld.h"

namespace orehold::Skill {

OREHOLD_TYPE(BuffSkill, BaseSkill);

void BuffSkill::Init(const SkillConfig& config, Handle<BaseSkillData> asset, ObjectGroup side) {
  BaseSkill::Init(config, asset, side);
  data = asset.As<BuffSkillData>();
  atk = kNoOverride;
}

void BuffSkill::Play() {
  // It leaves from the world's castle; without one it strikes where it stands.
  const Handle<GameWorld> world = GameWorld::Existing();
  const Handle<Battlefield> castle = world ? world->Battlefield() : nullptr;
  if (castle && castle->Root()) GetNode().SetPosition(castle->Root()->TransformPoint(data->offset));
  CompleteEvent();
  Destory();
}

}  // namespace orehold::Skill
