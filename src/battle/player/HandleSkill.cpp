#include "battle/player/HandleSkill.h"

#include "battle/skills/SkillManager.h"
#include "data/config/GameDataHelp.h"
#include "engine/core/Time.h"
#include "engine/queries/Physics.h"
#include "engine/resources/Resources.h"

namespace orehold::Skill {
namespace {

constexpr std::string_view kSwipeSound = "Audio/Swiping";
/// How far into the scene a swipe reaches.
constexpr float kReach = 1000;

}  // namespace

OREHOLD_TYPE(HandleSkill, BaseSkill);

Handle<HandleSkill> SkillManager::CreateHandleSkill(int id) {
  const SkillConfig& cfg = GameDataHelp::Instance().GetSkillConfig(id);
  const Handle<BaseSkillData> data = Resources::Load<BaseSkillData>(cfg.res);
  if (!data) throw ContentError("挥砍技能 " + std::to_string(id) + " 的数据 " + cfg.res + " 不存在");
  // The finger's skill belongs to the surface that made it, so the manager does not keep it.
  const Handle<HandleSkill> skill = Node::Create("")->AddComponent<HandleSkill>();
  skill->Init(cfg, data, ObjectGroup::Battlefiled);
  return skill;
}

void HandleSkill::Init(const SkillConfig& config, Handle<BaseSkillData> data, ObjectGroup side) {
  BaseSkill::Init(config, data, side);
  soundLastTime = 0;
}

void HandleSkill::Hit(const Ray& ray) {
  // Every depth is drawn, the near lanes in front of the camera's own depth too, so the finger reaches both ways.
  const Ray through{ray.origin - ray.direction * kReach, ray.direction};
  const int count = Physics::Raycast(through, selectResultArray, 2 * kReach, GetMask());
  for (int i = 0; i < count; ++i) {
    const RaycastHit& struck = selectResultArray[static_cast<std::size_t>(i)];
    const Handle<Collider> collider = struck.collider;
    if (!collider) continue;
    if (!record1.contains(collider)) {
      const Handle<BaseObject> victim = collider->GetNode().GetComponentInParent<BaseObject>();
      if (victim && victim->CanBeAttacked()) {
        // The cut shows where the finger crossed the monster, not where the skill happened to be made.
        GetNode().SetPosition(struck.point);
        HitObject(victim);
        if (soundLastTime < Time::Now()) {
          soundLastTime = Time::Now() + soundInterval;
          PlaySound(std::string(kSwipeSound));
        }
      }
    }
    record2.insert(collider);
  }
  std::swap(record1, record2);
  record2.clear();
}

void HandleSkill::Stop() {
  soundLastTime = 0;
  record1.clear();
}

}  // namespace orehold::Skill
