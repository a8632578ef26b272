#pragma once

#include "battle/skills/BaseSkill.h"

namespace orehold::Skill {

/// A skill that the castle fires once, when the player takes the offer of it.
class BuffSkill : public BaseSkill {
 public:
  static void Describe(TypeBuilder<BuffSkill>&) {}

  void Init(const SkillConfig& config, Handle<BaseSkillData> asset, ObjectGroup side) override;

  int Atk() const override { return atk != kNoOverride ? atk : Cfg().atk; }
  void ModifyAtk(int value) { atk = value; }

  /// Fires, and destroys itself.
  void Play();

  using BaseSkill::Hit;
  void Hit() override { Hit(false); }

 private:
  static constexpr int kNoOverride = -1;

  Handle<BuffSkillData> data;
  int atk = kNoOverride;
};

}  // namespace orehold::Skill
