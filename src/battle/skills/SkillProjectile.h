#pragma once

#include "engine/scene/Node.h"

namespace orehold::Skill {

class SubSkill;

/// What moves a spawned skill. It says when its flight is over, and then stands still.
class SkillProjectile : public Component {
 public:
  static void Describe(TypeBuilder<SkillProjectile>&) {}

  /// Takes its speed from the skill, and its heading from the skill's x axis.
  void Init(SubSkill& owner);
  /// Places it and turns its x axis along `forward`, its face to the camera.
  void SetPosAndForward(Vec3 pos, Vec3 forward);

  SubSkill& Owner() const { return *owner; }

  Callback<> FinishCallback;
  float speed = 0;
  /// The height of the ground, below which it never goes.
  float ground = 0;

 protected:
  virtual void OnInit() {}
  /// Stops it, and tells the skill.
  virtual void OnFinish();

 private:
  Handle<SubSkill> owner;
};

/// Flies straight at where its target was, until it has come the skill's reach and a little more.
class LineProjectile final : public SkillProjectile {
 public:
  static void Describe(TypeBuilder<LineProjectile>&) {}

  float Distance() const { return distance; }

 private:
  void OnInit() override;
  void Update() override;

  /// The reach beyond the skill's own.
  static constexpr float kOvershoot = 5;

  Vec3 heading;
  float distance = 0;
  float curDis = 0;
};

/// Homes in on its target, rising a little at first.
class FollowProjectile final : public SkillProjectile {
 public:
  static void Describe(TypeBuilder<FollowProjectile>&) {}

  float Lift() const { return up; }

 private:
  void OnInit() override;
  void Update() override;

  float up = 0;
};

/// An arrow's arc under gravity, which ends on the ground.
class Archery final : public SkillProjectile {
 public:
  static void Describe(TypeBuilder<Archery>&) {}

  float VerticalSpeed() const { return spdv; }

 private:
  void OnInit() override;
  void Update() override;

  float g = 0;
  Vec3 spdh;
  float spdv = 0;
  /// Its heading has nothing to carry it along the ground.
  bool stalled = false;
};

}  // namespace orehold::Skill
