#pragma once

#include "battle/skills/BaseSkill.h"

namespace orehold {
class LineRenderer;
}

namespace orehold::Skill {

class SkillProjectile;

/// What another skill spawns: an effect that flies or stands, and hits on contact or at intervals.
class SubSkill : public BaseSkill {
 public:
  static void Describe(TypeBuilder<SubSkill>&) {}

  using BaseSkill::Init;
  /// `effect` is its look, which it carries and gives back to its pool at the end.
  virtual void Init(const SkillConfig& config, Handle<BaseSkillData> data, ObjectGroup side, Handle<Node> effect);

  int Atk() const override { return atk; }
  void SetAtk(int value) override { atk = value; }
  /// For its flight too, when it already flies.
  void SetFlightSpeed(float value);

  using BaseSkill::Hit;
  void Hit() override;
  void CompleteEvent() override;

  const SubSkillData& Data() const { return *subSkillData; }
  Handle<SkillProjectile> Projectile() const { return projectile; }

  void OnDrawGuides(Guides& guides) override;

 protected:
  void Update() override;
  void OnDismissed() override;

  void InitProjectile();
  /// Hits now and then until its time is up, and then completes.
  void IntervalCheck();
  void TryDestory();
  void OnProjectileComplete();

  Handle<SubSkillData> subSkillData;
  Handle<SkillProjectile> projectile;
  /// The moment from which it may hit again.
  float lastTime = 0;
  /// The seconds left in which it hits.
  float time = 0;

 private:
  int atk = 0;
};

/// Links what stands in its box with a bolt, and strikes them one after another at each interval.
class LightningChain final : public SubSkill {
 public:
  using SubSkill::Init;
  void Init(const SkillConfig& config, Handle<BaseSkillData> data, ObjectGroup side, Handle<Node> effect) override;

  /// The places that its bolt runs through, itself first.
  std::span<const Handle<Node>> Points() const { return points; }

 private:
  void Update() override;
  void UpdateLight();

  Handle<Node> end;
  Handle<LineRenderer> lines;
  std::vector<Handle<BaseObject>> select;
  std::vector<Handle<Node>> points;
  std::vector<Handle<Node>> ends;
};

/// A beam from the caster that grows from its target point, and hits along its length.
class RaySkill final : public SubSkill {
 public:
  using SubSkill::Init;
  void Init(const SkillConfig& config, Handle<BaseSkillData> data, ObjectGroup side, Handle<Node> effect) override;

  using BaseSkill::Hit;
  void Hit() override;

 private:
  void Update() override;

  float t = 0;
};

}  // namespace orehold::Skill
