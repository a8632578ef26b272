#include "battle/skills/BuffSkill.h"

#include "engine/scene/Scene.h"

namespace orehold::Skill {

OREHOLD_TYPE(BuffSkill, BaseSkill);

void BuffSkill::Init(const SkillConfig& config, Handle<BaseSkillData> asset, ObjectGroup side) {
  BaseSkill::Init(config, asset, side);
  data = asset.As<BuffSkillData>();
  atk = kNoOverride;
}

void BuffSkill::Play() {
  // It is fired from the castle, the one battle object of the castle's side.
  for (const Handle<BaseObject>& object : Service<Scene>().FindComponents<BaseObject>()) {
    if (object->Group() != ObjectGroup::Battlefiled) continue;
    GetNode().SetPosition(object->Root()->TransformPoint(data->offset));
    break;
  }
  CompleteEvent();
  Destory();
}

}  // namespace orehold::Skill
