#pragma once

#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace orehold::Skill {

enum class SelectTargets {
  Friendly = 1,
  FriendlyAndSummon = 2,
  Self = 3,
  Neutral = 4,
  Hostile = 8,
  HostileAndSummon = 16
};

/// What a skill does when it completes: hit, or else spawn further skills in one of several ways.
enum class EventType { Damage, SubSkill, SubLink, MulArcher, None, RandomInSky, Drop, Ray };

/// Flags for a hit's effect: it is turned as the skill is, and it hangs from the victim.
enum class EffectType { None = 0, Rotate = 1, Follow = 2, RotateAndFollow = 3 };

/// One animation, one that loops, or a wind-up, a loop and a release.
enum class AnimationType { General, Continuous, Sing };

enum class SelectShape { Cube, Sphere };
enum class EffectPos { Root };
enum class FlyMethod { Line = 0, Follow = 2, Arrow = 3, Static = 4, FixedPos = 6 };

/// What a skill selects, how its hits look and sound, and what it spawns. Its numbers are in the skill table.
class BaseSkillData : public Asset {
 public:
  static void Describe(TypeBuilder<BaseSkillData>& type);

  bool ShowSub() const { return type != EventType::Damage && type != EventType::None; }
  bool Has(EffectType flag) const { return (static_cast<int>(effectType) & static_cast<int>(flag)) != 0; }

  void OnLoaded(const Data& document) override;

  std::string info;
  SelectTargets targetGroup = SelectTargets::Hostile;
  /// Half the size of its box.
  Vec3 range{1};
  SelectShape shpe = SelectShape::Cube;
  /// Played where it completes.
  std::string overEffect;
  bool hitEffectRotate = true;
  EffectType effectType = EffectType::RotateAndFollow;
  std::string hitEffect;
  /// The seconds that both effects last.
  float effectTime = 1;
  std::string hitSound;
  bool hitAnimation = false;
  int hitFlag = 0;

  EventType type = EventType::Damage;
  /// The look of what it spawns.
  std::string subRes;
  Handle<BaseSkillData> subData;
  int subNum = 1;
  /// Degrees between the arrows of a fan.
  float angle = 20;
};

/// The data of a skill that a creature casts.
class MainSkillData : public BaseSkillData {
 public:
  static void Describe(TypeBuilder<MainSkillData>& type);

  bool ShowCheck() const { return aniType == AnimationType::Continuous; }
  bool ShowSingTime() const { return aniType == AnimationType::Sing; }

  void OnLoaded(const Data& document) override;

  /// From the caster's shoot node, in that node's space.
  Vec3 shootOffset;
  /// Whether a monster scatters its aim over the castle's face.
  bool random = true;
  AnimationType aniType = AnimationType::General;
  /// The seconds of a continuous cast, and of the effect on the caster.
  float damageTime = 2;
  std::string selfEffect;
  std::string selfSound;
  bool useRepeatSelect = true;
  /// Played whenever it spawns.
  std::string atkSound;
  /// The seconds of a sung cast's loop.
  float singTime = 2;
  std::vector<std::string> aniList{"attack"};
};

/// The data of a skill that another has spawned.
class SubSkillData : public BaseSkillData {
 public:
  static void Describe(TypeBuilder<SubSkillData>& type);

  float damageInterval = 0.2f;
  float damageTime = 2;
  bool useRepeatSelect = true;
  /// It completes on the first thing that it touches. Otherwise it hits at intervals until its time is up.
  bool obstructEnd = true;
  /// The end of its flight completes it too.
  bool flyEnd = false;
  FlyMethod flyMethod = FlyMethod::Line;
  bool autoDestory = true;
};

/// The data of a skill that the castle fires.
class BuffSkillData : public BaseSkillData {
 public:
  static void Describe(TypeBuilder<BuffSkillData>& type);

  /// In the castle's space.
  Vec3 offset;
};

}  // namespace orehold::Skill
