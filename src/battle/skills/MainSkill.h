#pragma once

#include "battle/skills/BaseSkill.h"

namespace orehold {

class Creature;
class TrackEntry;

namespace Skill {

/// A creature's attack. A cast plays its animations, and the skill completes at each of their events.
class MainSkill : public BaseSkill {
 public:
  static void Describe(TypeBuilder<MainSkill>&) {}

  void Init(const SkillConfig& config, Handle<BaseSkillData> asset, ObjectGroup side) override;

  // These three are read with the owner's buffs.
  int Atk() const override;
  float CD() const;
  float AniScale() const;

  /// Both stand in for the row's value.
  void ModifyAtk(int value) { atk = value; }
  void ModifyAtkSpeed(float value) { atkSpeed = value; }

  float RangLength() const { return Cfg().rangLength; }
  float RangWidth() const { return Cfg().rangWidth; }
  bool RandomSelectPos() const { return data->random; }

  bool IsReady() const;
  bool IsPlaying() const { return isPlaying; }
  /// What is left of the cooldown, which runs from the end of a cast.
  float GetCD() const;

  /// Nothing happens unless it is ready.
  void Play(Handle<BaseObject> target, Vec3 pos);
  void Play(Handle<BaseObject> target);
  void Play(Vec3 pos) { Play({}, pos); }
  void ChangeTarget(Handle<BaseObject> target, Vec3 pos);
  void ChangeTarget(Handle<BaseObject> target);
  void ChangeTarget(Vec3 pos) { ChangeTarget({}, pos); }
  /// Breaks the cast off without starting the cooldown.
  void Stop();

  using BaseSkill::Hit;
  void Hit() override;

  void OnDrawGuides(Guides& guides) override;

 private:
  static constexpr int kNoOverride = -1;

  void Update() override;
  void OnDismissed() override { Stop(); }

  Creature& Caster() const;
  /// Gives the entry, for listening to its events.
  TrackEntry& PlayAnimation(const std::string& name, bool loop);
  void Strike(const std::string& name, bool loop);
  void OnHitEvent();
  void OnAnimationComplate(TrackEntry& entry);
  void Finish();

  int atk = kNoOverride;
  float atkSpeed = kNoOverride;
  float lastPlayTime = 0;
  float runningTime = 0;
  bool isPlaying = false;
  std::string curAni;
  Handle<MainSkillData> data;
  std::vector<Handle<TrackEntry>> tracks;
};

}  // namespace Skill
}  // namespace orehold
