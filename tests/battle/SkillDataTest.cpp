/*
 * Walks through the packed tables and checks that what their rows name can be loaded, fits
 * together and works in a fight. ExpectWhole follows a skill into whatever it spawns and gathers
 * on the way which kinds of events and flights occur, and the first test compares these sets with
 * the full lists. Further tests match casts with the rigs of their casters and let each direct
 * blow strike a foe within its range. The last one feeds in faulty data and wants it refused as it
 * is loaded.
 */
#include <set>

#include "BattleTest.h"
#include "battle/skills/MainSkill.h"
#include "battle/skills/SkillData.h"
#include "engine/audio/AudioClip.h"
#include "engine/motion/SkeletonData.h"

namespace orehold {
namespace {

using namespace Skill;

/// The skills and buffs of the tables as they are packed: their data, looks and sounds are all there, and between them
/// they use every way that a skill can go.
class SkillDataTest : public BattleTest {
 protected:
  /// It is put on the field too, where a fault in it would be logged.
  void ExpectLook(const std::string& path, const std::string& where) {
    if (path.empty()) return;
    const Handle<Node> look = Resources::LoadTemplate(path);
    EXPECT_TRUE(look) << where << ": " << path;
    // A missing look is reported above and then passed over, so the remaining rows are still
    // checked.
    if (look) Instantiate(look);
  }
  void ExpectSound(const std::string& path, const std::string& where) {
    // An empty path means no sound and passes.
    EXPECT_TRUE(path.empty() || Resources::Load<AudioClip>(path)) << where << ": " << path;
  }
  void ExpectWhole(const BaseSkillData& data, const std::string& where) {
    for (const std::string* look : {&data.overEffect, &data.hitEffect, &data.subRes}) ExpectLook(*look, where);
    ExpectSound(data.hitSound, where);
    events.insert(data.type);
    // Data that spawns nothing ends the walk here. The type None goes on, so a row of that type
    // must carry the data and the look of what it spawns.
    if (!data.ShowSub() && data.type != EventType::None) return;
    const Handle<SubSkillData> sub = data.subData.As<SubSkillData>();
    // A failed assertion leaves this call only, and the loop over the table goes on with the next
    // row.
    ASSERT_TRUE(sub) << where << " spawns without the data of what it spawns";
    EXPECT_FALSE(data.subRes.empty()) << where;
    flights.insert(sub->flyMethod);
    // Spawned data may spawn in turn. The place grows by one " > spawned" for each level, so a
    // failure tells how deep it lies.
    ExpectWhole(*sub, where + " > spawned");
  }

  // Sets keep their values sorted, so the lists they are compared with must follow the order of
  // the enums.
  std::set<EventType> events;
  std::set<FlyMethod> flights;
  std::set<AnimationType> plans;
};

TEST_F(SkillDataTest, EverySkillHasItsDataAndTogetherTheyUseEveryWay) {
  for (const SkillConfig& row : ConfigMgr::Instance().GetAllConfig<SkillConfig>()) {
    const std::string where = row.name + " (" + row.res + ")";
    const Handle<BaseSkillData> data = Resources::Load<BaseSkillData>(row.res);
    ASSERT_TRUE(data) << where;
    ExpectWhole(*data, where);
    // A skill for friends may have an attack of 0 or less, so only those meant for foes need a
    // positive one.
    const bool meantForFoes =
        data->targetGroup == SelectTargets::Hostile || data->targetGroup == SelectTargets::HostileAndSummon;
    EXPECT_TRUE(!meantForFoes || row.atk > 0) << where << " would strike nobody";
    if (const Handle<MainSkillData> main = data.As<MainSkillData>()) {
      plans.insert(main->aniType);
      ExpectLook(main->selfEffect, where);
      for (const std::string* sound : {&main->selfSound, &main->atkSound}) ExpectSound(*sound, where);
    }
  }
  using enum EventType;
  // The comparison is exact: it fails when a kind falls out of use in the tables as well as when
  // another one comes in.
  EXPECT_THAT(events, testing::ElementsAre(Damage, SubSkill, SubLink, MulArcher, None, RandomInSky, Drop, Ray));
  using enum FlyMethod;
  EXPECT_THAT(flights, testing::ElementsAre(Line, Follow, Arrow, Static, FixedPos));
  using enum AnimationType;
  EXPECT_THAT(plans, testing::ElementsAre(General, Continuous, Sing));
  RunFor(1);
}

TEST_F(SkillDataTest, EveryBuffKindHasARowAndEveryRowItsLooks) {
  std::set<int> kinds;
  for (const BuffConfig& row : ConfigMgr::Instance().GetAllConfig<BuffConfig>()) {
    kinds.insert(row.type);
    for (const std::string& look : row.effects) ExpectLook(look, row.tips);
  }
  // Kinds 3 and 8 have no row, and a row with either would fail here.
  EXPECT_THAT(kinds, testing::ElementsAre(1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13));
  EXPECT_EQ(GameDataHelp::Instance().GetBuffConfig(21).type, 13) << "the castle's rage hands out row 21";
  for (const char* number : {"Effect/UiEffect/P_FlyWord_01", "Effect/UiEffect/P_FlyWord_02"}) ExpectLook(number, "");
  ExpectSound("Audio/Sound_CastleBuff_KuangBao_01", "the castle's rage");
  RunFor(1);
}

TEST_F(SkillDataTest, EveryCastPlaysAnimationsOfItsCastersRigThatStrike) {
  int checked = 0;
  for (const SkillConfig& row : ConfigMgr::Instance().GetAllConfig<SkillConfig>()) {
    const Handle<MainSkillData> data = Resources::Load<MainSkillData>(row.res);
    // Rows whose data is of another class have no cast to check.
    if (!data) continue;
    // A skill is named for its caster: Skills/Heroes/RangerAttack is cast by Rigs/Heroes/Ranger.
    std::string caster = row.res.substr(row.res.find('/') + 1);
    // "Skills/Heroes/RangerAttack" first loses its folder, then "Attack", and "Heroes/Ranger" is
    // left. Heroes have numbered rigs, so the path becomes "Rigs/Heroes/Ranger/1", while other
    // casters go without the number.
    for (const std::string_view kind : {"Attack", "Special"}) {
      if (caster.ends_with(kind)) caster.resize(caster.size() - kind.size());
    }
    const bool hero = caster.starts_with("Heroes/");
    const Handle<SkeletonData> rig = Resources::Load<SkeletonData>("Rigs/" + caster + (hero ? "/1" : ""));
    ASSERT_TRUE(rig) << row.res << " names no rig " << caster;
    for (const std::string& name : data->aniList) EXPECT_TRUE(rig->FindAnimation(name)) << row.res << ": " << name;
    // A sung cast strikes with its third animation, after wind-up and loop, and the other plans
    // with their first. The index 2 is within the list because a sung skill with fewer animations
    // is refused on loading.
    const std::string& strike = data->aniList[data->aniType == AnimationType::Sing ? 2 : 0];
    if (const SkeletonClip* clip = rig->FindAnimation(strike)) {
      EXPECT_FALSE(clip->events.empty()) << row.res << ": " << strike << " has no moment of impact";
    }
    ++checked;
  }
  // Skipped rows do not fail, so this lower limit keeps the test from passing with hardly anything
  // checked.
  EXPECT_GE(checked, 40);
}

TEST_F(SkillDataTest, EveryBlowReachesAFoeThatStandsWithinItsRange) {
  int checked = 0;
  for (const SkillConfig& row : ConfigMgr::Instance().GetAllConfig<SkillConfig>()) {
    const Handle<MainSkillData> data = Resources::Load<MainSkillData>(row.res);
    // Left are the skills that strike foes directly. Those that spawn something need time to fly,
    // and a negative attack is no blow.
    if (!data || data->type != EventType::Damage || data->targetGroup != SelectTargets::Hostile || row.atk < 0)
      continue;
    const bool hero = row.res.starts_with("Skills/Heroes/");
    // The brains close in to four fifths of the range, and face their foe.
    const Handle<Dummy> caster = MakeCreature(hero ? ObjectGroup::Hero : ObjectGroup::Monster, {0, 0, 0});
    // A range of 2 puts the foe at 1.6 for a hero and at -1.6 for a monster, which is turned to
    // the left below.
    const float gap = 0.8f * row.rangLength * (hero ? 1 : -1);
    const Handle<Dummy> foe = MakeCreature(hero ? ObjectGroup::Monster : ObjectGroup::Hero, {gap, 0, 0.3f});
    if (!hero) caster->GetNode().SetRight({-1, 0, 0});
    Skill::MainSkill& skill = caster->LoadSkill(row.id);
    skill.ChangeTarget(foe);
    // The offset is given in the space of the shoot node, so the caster has to be turned before
    // this point is worked out.
    skill.GetNode().SetPosition(caster->Shoot()->TransformPoint(data->shootOffset));
    skill.CompleteEvent();
    EXPECT_THAT(foe->blows, testing::SizeIs(1)) << row.name << " (" << row.res << ")";
    caster->Dead(true);
    foe->Dead(true);
    // Both are cleared away before the next row, or they would stand in its box and take part in
    // its count.
    Destroy(Handle<Node>(caster->GetNode()));
    Destroy(Handle<Node>(foe->GetNode()));
    Step();
    ++checked;
  }
  EXPECT_GE(checked, 15);
}

TEST_F(SkillDataTest, RefusesASpawningSkillWithoutTheDataOfWhatItSpawns) {
  const struct {
    const char* fields;
    const char* fault;
  } cases[]{
      {"type: MulArcher, subRes: Effect/Hit", "SubSkillData"},
      {"type: None, subRes: Effect/Hit, subData: {class: BaseSkillData}", "SubSkillData"},
      {"aniType: Sing, aniList: [windup, channel]", "wind-up"},
  };
  // Each case gets a path of its own, so no load can be answered with the data of the case before.
  int made = 0;
  for (const auto& c : cases) {
    const std::string path = "Skills/Test/Faulty" + std::to_string(++made);
    Provide(path, std::string("{class: MainSkillData, ") + c.fields + "}");
    // The inner handler checks that the message names both the path and the fault, then throws on,
    // because EXPECT_THROW has to see the exception itself.
    EXPECT_THROW(
        {
          try {
            Resources::Load<MainSkillData>(path);
          } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(c.fault)));
            throw;
          }
        },
        ContentError)
        << c.fields;
  }
  Provide("Skills/Test/Plain", "{class: MainSkillData, type: None}");
  EXPECT_TRUE(Resources::Load<MainSkillData>("Skills/Test/Plain")) << "nothing to spawn needs nothing to spawn with";
}

}  // namespace
}  // namespace orehold
