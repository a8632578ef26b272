#pragma once

#include <span>
#include <vector>

#include "battle/objects/BaseObject.h"

namespace orehold {

class HitEffect;
class Renderer;

namespace Skill {
class MainSkill;
}

/// A hero or a monster. Its figure comes from a pool, so Init resets all that an earlier life has left behind.
class Creature : public BaseObject {
 public:
  /// Finish is the walk home from a fallen castle.
  enum class State { Alive, Dead, Finish };

  static void Describe(TypeBuilder<Creature>&) {}

  void Init() override;
  virtual void Play() {}
  /// Its share of a frame, which its owner hands out.
  virtual void OnUpdate() {}
  /// Takes it out of the fight. It is finished at once, or when its death has been played.
  virtual void Dead(bool immediately);

  Handle<SkeletonAnimation> Animation() const override { return ani; }
  Vec3 AttackedPos() const override { return hit->Position(); }
  Handle<Node> AttackedNode() const override { return hit; }
  Handle<Node> Root() const override { return GetNode(); }
  bool CanBeAttacked() const override { return false; }
  void OnInjured(int hurt, int flag) override;

  /// Where its health bar and damage numbers appear.
  Handle<Node> HUD() const { return hud; }
  /// Where its blows land and its shots leave.
  Handle<Node> Shoot() const { return shoot; }
  /// How much a buff has made it grow, together with the reach of its blows.
  float Scale() const { return scale; }
  void SetScale(float value) { scale = value; }
  bool IsInFightRange() const;

  bool HasSkillReady() const;
  bool IsPlayingSkill() const;
  /// The first that is ready, or else the one that will be ready soonest.
  Handle<Skill::MainSkill> GetPrioritySkill() const;
  std::span<const Handle<Skill::MainSkill>> GetSkillEnumerator() const { return skills; }
  void UnloadSkills();

  /// Loops its standing or its walking animation.
  void PlayIdle();
  void PlayMove();
  void PlayHitEffect();
  /// Floats the hit points that it has lost above its head.
  void PlayAtkInfoEffect(int atk, int flag);
  void Hide();

  void OnDrawGuides(Guides& guides) override;

  /// Hears of every hit, even of one that does no harm.
  Callback<Handle<Creature>> Injured;
  /// It is finished, and waits to be taken off the field.
  bool IsDestroy = false;
  /// The lowest and the highest x between which it fights.
  Vec2 FightRange;

 protected:
  /// Gives it one more skill.
  Skill::MainSkill& LoadSkill(int id);

  std::vector<Handle<Skill::MainSkill>> skills;
  Handle<Renderer> renderer;

 private:
  void OnDeathPlayed() { IsDestroy = true; }

  Handle<HitEffect> hitEffect;
  Handle<Node> hud;
  Handle<Node> hit;
  Handle<Node> shoot;
  Handle<SkeletonAnimation> ani;
  float scale = 1;
};

}  // namespace orehold
