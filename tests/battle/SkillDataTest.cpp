#include <set>

#include "BattleTest.h"
#include "battle/skills/SkillData.h"
#include "engine/audio/AudioClip.h"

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
    if (look) Instantiate(look);
  }
  void ExpectSound(const std::string& path, const std::string& where) {
    EXPECT_TRUE(path.empty() || Resources::Load<AudioClip>(path)) << where << ": " << path;
  }
  void ExpectWhole(const BaseSkillData& data, const std::string& where) {
    for (const std::string* look : {&data.overEffect, &data.hitEffect, &data.subRes}) ExpectLook(*look, where);
    ExpectSound(data.hitSound, where);
    events.insert(data.type);
    if (!data.ShowSub() && data.type != EventType::None) return;
    const Handle<SubSkillData> sub = data.subData.As<SubSkillData>();
    ASSERT_TRUE(sub) << where << " spawns without the data of what it spawns";
    EXPECT_FALSE(data.subRes.empty()) << where;
    flights.insert(sub->flyMethod);
    ExpectWhole(*sub, where + " > spawned");
  }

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
    if (const Handle<MainSkillData> main = data.As<MainSkillData>()) {
      plans.insert(main->aniType);
      ExpectLook(main->selfEffect, where);
      for (const std::string* sound : {&main->selfSound, &main->atkSound}) ExpectSound(*sound, where);
    }
  }
  using enum EventType;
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
  EXPECT_THAT(kinds, testing::ElementsAre(1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13));
  EXPECT_EQ(GameDataHelp::Instance().GetBuffConfig(21).type, 13) << "the castle's rage hands out row 21";
  for (const char* number : {"Effect/UiEffect/P_FlyWord_01", "Effect/UiEffect/P_FlyWord_02"}) ExpectLook(number, "");
  ExpectSound("Audio/Sound_CastleBuff_KuangBao_01", "the castle's rage");
  RunFor(1);
}

}  // namespace
}  // namespace orehold
