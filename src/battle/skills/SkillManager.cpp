/*
 * Turns a row of the skill table and its loaded data into a live skill, lists it, and later takes
 * it down. The creators load the data before they make a node, so a failed load leaves nothing
 * behind. Spawned skills come through TakeEffect and Launch with their aim already set. Teardown
 * takes a skill off the list, lets it give back what it borrowed, and then destroys its node.
 */
#include "battle/skills/SkillManager.h"

#include "battle/skills/BuffSkill.h"
#include "battle/skills/MainSkill.h"
#include "battle/skills/SubSkill.h"
#include "data/config/GameDataHelp.h"
#include "engine/resources/Resources.h"
#include "foundation/pools/ResourcesBuilder.h"
#include "foundation/utilities/Util.h"

namespace orehold::Skill {
namespace {

template <class Kind>
Handle<Kind> LoadData(const SkillConfig& cfg) {
  const Handle<Kind> data = Resources::Load<Kind>(cfg.res);
  if (!data) {
    throw ContentError("技能 " + std::to_string(cfg.id) + " 的数据 " + cfg.res + " 不存在，或不是 " +
                       TypeOf<Kind>().name);
  }
  return data;
}

}  // namespace

OREHOLD_TYPE(SkillManager, Component);

// The role must be alive, because its group is read here. The owner is set before Init so that
// Init can already rely on it.
Handle<MainSkill> SkillManager::CreateMainSkill(int id, Handle<BaseObject> role) {
  const SkillConfig& cfg = GameDataHelp::Instance().GetSkillConfig(id);
  const Handle<MainSkillData> data = LoadData<MainSkillData>(cfg);
  const Handle<MainSkill> skill =
      Util::AddMissingComponent<MainSkill>(Node::Create("skill_" + std::to_string(id), GetNode()));
  skills.push_back(skill);
  skill->owner = role;
  skill->Init(cfg, data, role->Group());
  return skill;
}

Handle<BuffSkill> SkillManager::CreateBuffSkill(int id) {
  const SkillConfig& cfg = GameDataHelp::Instance().GetSkillConfig(id);
  const Handle<BuffSkillData> data = LoadData<BuffSkillData>(cfg);
  const Handle<BuffSkill> skill = Node::Create("")->AddComponent<BuffSkill>();
  skills.push_back(skill);
  skill->Init(cfg, data, ObjectGroup::Battlefiled);
  return skill;
}

Handle<Node> SkillManager::TakeEffect(const BaseSkill& parent) {
  Handle<Node> effect = ResourcesBuilder::Instance().GetGameObject(parent.Asset().subRes);
  // The pool has said what is missing; a bare node keeps the skill whole.
  return effect ? effect : Node::Create("missing effect");
}

// The position and heading must stand before Init, which places the effect at the skill's position
// and lets a projectile read the x axis. A zero `forward` leaves the rotation as it was.
void SkillManager::Launch(SubSkill& skill, const BaseSkill& parent, Handle<Node> effect, Vec3 pos, Vec3 forward) {
  effect->SetParent(skill.GetNode());
  Util::Normalize(effect);
  skills.push_back(skill);
  skill.owner = parent.owner;
  skill.SetAtk(parent.Atk());
  skill.GetNode().SetPosition(pos);
  if (SqrLength(forward) > 0) skill.GetNode().SetRight(forward);
  skill.Init(parent.Cfg(), parent.Asset().subData, parent.Group(), effect);
  effect->SetActive(true);
  skill.GetNode().SetActive(true);
}

// Leaving the list first makes a repeated call find nothing and return. OnDismissed must run
// before Destroy, since a spawned skill's pooled effect hangs under the node and would go with it.
void SkillManager::DestorySkill(Handle<BaseSkill> skill) {
  const auto found = std::ranges::find(skills, skill);
  if (!skill || found == skills.end()) return;
  skills.erase(found);
  skill->OnDismissed();
  Destroy(Handle<Node>(skill->GetNode()));
}

// The list is emptied before the loop, so a skill that calls DestorySkill or spawns another while
// it is dismissed can't disturb the iteration.
void SkillManager::Clear() {
  for (const Handle<BaseSkill>& skill : std::exchange(skills, {})) {
    if (!skill) continue;
    skill->OnDismissed();
    Destroy(Handle<Node>(skill->GetNode()));
  }
}

}  // namespace orehold::Skill
