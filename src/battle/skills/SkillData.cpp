/*
 * Registers the skill assets and their enums for loading by name, and checks what was loaded. Each
 * Describe ties a field name to a member, and the OnLoaded methods then reject content that the
 * skills could not run with. The checks matter because the skills read these assets without
 * testing them again: MainSkill, for one, indexes aniList directly.
 */
#include "battle/skills/SkillData.h"

namespace orehold::Skill {
namespace {

/// Where a field's fault is best shown: at the field when it was written, else at the document.
const Data& Where(const Data& document, std::string_view field) {
  // Find gives null for a field that was not written, and the fault is then reported at the whole
  // document.
  const Data* written = document.Find(field);
  return written ? *written : document;
}

}  // namespace

OREHOLD_ENUM(SelectTargets, Friendly, FriendlyAndSummon, Self, Neutral, Hostile, HostileAndSummon);
// Damage is the one type that strikes by itself; BaseSkill::CompleteEvent sends the others to
// CreateSub.
OREHOLD_ENUM(EventType, Damage, SubSkill, SubLink, MulArcher, None, RandomInSky, Drop, Ray);
OREHOLD_ENUM(EffectType, None, Rotate, Follow, RotateAndFollow);
OREHOLD_ENUM(AnimationType, General, Continuous, Sing);
OREHOLD_ENUM(SelectShape, Cube, Sphere);
OREHOLD_ENUM(EffectPos, Root);
OREHOLD_ENUM(FlyMethod, Line, Follow, Arrow, Static, FixedPos);

OREHOLD_TYPE(BaseSkillData, Asset);
OREHOLD_TYPE(MainSkillData, BaseSkillData);
OREHOLD_TYPE(SubSkillData, BaseSkillData);
OREHOLD_TYPE(BuffSkillData, BaseSkillData);

void BaseSkillData::Describe(TypeBuilder<BaseSkillData>& type) {
  // The quoted names are what the document is read by, so changing one, "shpe" included, calls for
  // the same change in the content. The range is used as half extents: 2, 1, 2 selects in a box of
  // 4 by 2 by 4.
  type.Field("info", &BaseSkillData::info)
      .Field("targetGroup", &BaseSkillData::targetGroup)
      .Field("range", &BaseSkillData::range)
      .Field("shpe", &BaseSkillData::shpe)
      .Field("overEffect", &BaseSkillData::overEffect)
      .Field("hitEffectRotate", &BaseSkillData::hitEffectRotate)
      .Field("effectType", &BaseSkillData::effectType)
      .Field("hitEffect", &BaseSkillData::hitEffect)
      .Field("effectTime", &BaseSkillData::effectTime)
      .Field("hitSound", &BaseSkillData::hitSound)
      .Field("hitAnimation", &BaseSkillData::hitAnimation)
      .Field("hitFlag", &BaseSkillData::hitFlag)
      .Field("type", &BaseSkillData::type)
      .Field("subRes", &BaseSkillData::subRes)
      .Field("subData", &BaseSkillData::subData)
      .Field("subNum", &BaseSkillData::subNum)
      .Field("angle", &BaseSkillData::angle);
}

void BaseSkillData::OnLoaded(const Data& document) {
  // Whatever is not a plain blow spawns, be it shown in the editor or not, once it has a look to spawn.
  if (type == EventType::Damage || subRes.empty()) return;
  // The cast gives nothing both for an absent asset and for one of another kind, so this one test
  // covers the two.
  if (!subData.As<SubSkillData>()) Where(document, "subData").Fail("a skill that spawns needs a SubSkillData");
}

void MainSkillData::Describe(TypeBuilder<MainSkillData>& type) {
  type.Field("shootOffset", &MainSkillData::shootOffset)
      .Field("random", &MainSkillData::random)
      .Field("aniType", &MainSkillData::aniType)
      .Field("damageTime", &MainSkillData::damageTime)
      .Field("selfEffect", &MainSkillData::selfEffect)
      .Field("selfSound", &MainSkillData::selfSound)
      .Field("useRepeatSelect", &MainSkillData::useRepeatSelect)
      .Field("atkSound", &MainSkillData::atkSound)
      .Field("singTime", &MainSkillData::singTime)
      .Field("aniList", &MainSkillData::aniList);
}

// The base check runs first, so a fault in subData is reported before one in aniList.
void MainSkillData::OnLoaded(const Data& document) {
  BaseSkillData::OnLoaded(document);
  // Sing reads places 0 to 2 of the list and the other types only place 0. Further names are
  // accepted and not played.
  const std::size_t needed = aniType == AnimationType::Sing ? 3 : 1;
  if (aniList.size() < needed) {
    Where(document, "aniList")
        .Fail(needed == 3 ? "a sung cast names its wind-up, its loop and its release" : "a cast names its animation");
  }
}

void SubSkillData::Describe(TypeBuilder<SubSkillData>& type) {
  type.Field("damageInterval", &SubSkillData::damageInterval)
      .Field("damageTime", &SubSkillData::damageTime)
      .Field("useRepeatSelect", &SubSkillData::useRepeatSelect)
      .Field("obstructEnd", &SubSkillData::obstructEnd)
      .Field("flyEnd", &SubSkillData::flyEnd)
      .Field("flyMethod", &SubSkillData::flyMethod)
      .Field("autoDestory", &SubSkillData::autoDestory);
}

// The offset is in the space of the castle's root, as BuffSkill::Play puts it through
// TransformPoint.
void BuffSkillData::Describe(TypeBuilder<BuffSkillData>& type) { type.Field("offset", &BuffSkillData::offset); }

}  // namespace orehold::Skill
