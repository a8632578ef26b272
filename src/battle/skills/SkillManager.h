#pragma once

#include <vector>

#include "battle/skills/BaseSkill.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold::Skill {

class BuffSkill;
class HandleSkill;
class MainSkill;
class SubSkill;

/// Makes every skill from its row and its data, and destroys it again. An id outside the table throws, and so does a
/// row whose data is missing or of the wrong class.
class SkillManager : public MonoSingleton<SkillManager> {
 public:
  static void Describe(TypeBuilder<SkillManager>&) {}

  Handle<MainSkill> CreateMainSkill(int id, Handle<BaseObject> role);
  /// It is left to its user, and Clear spares it.
  Handle<HandleSkill> CreateHandleSkill(int id);
  Handle<BuffSkill> CreateBuffSkill(int id);

  /// What `parent` spawns, with its x axis along `forward`. It takes over the parent's aim unless it is given one.
  template <std::derived_from<BaseSkill> T>
  Handle<T> CreateSubSkill(const BaseSkill& parent, Vec3 pos, Vec3 forward) {
    return CreateSubSkill<T>(parent, pos, forward, parent.SelectPos(), parent.SelectObject());
  }
  template <std::derived_from<BaseSkill> T>
  Handle<T> CreateSubSkill(const BaseSkill& parent, Vec3 pos, Vec3 forward, Vec3 selectPos,
                           Handle<BaseObject> selectObj = {}) {
    const Handle<Node> effect = TakeEffect(parent);
    const Handle<T> skill = Node::Create("", GetNode())->template AddComponent<T>();
    skill->selectPos = selectPos;
    skill->selectObject = selectObj;
    Launch(*skill, parent, effect, pos, forward);
    return skill;
  }

  /// From this moment it does nothing more. One that is gone already is ignored.
  void DestorySkill(Handle<BaseSkill> skill);
  void Clear();

  std::span<const Handle<BaseSkill>> Skills() const { return skills; }

 private:
  static Handle<Node> TakeEffect(const BaseSkill& parent);
  void Launch(SubSkill& skill, const BaseSkill& parent, Handle<Node> effect, Vec3 pos, Vec3 forward);

  std::vector<Handle<BaseSkill>> skills;
};

}  // namespace orehold::Skill
