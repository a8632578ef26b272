/*
 * Checks what each kind of buff does to its bearer or to the global figures, and that the effect
 * goes away with the buff. A row is written with BuffRow, put on the creature with Add, and then
 * either read at once through the folds or run frame by frame with Step and RunFor. The frame
 * counts rest on thirty frames a second.
 */
#include "BattleTest.h"
#include "economy/modifiers/MagicProperty.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/SoundManager.h"

namespace orehold {
namespace {

// The values are the kind numbers that go into a buff row, so they must agree with those the buff
// code knows.
enum Kind {
  kInvincible = 1,
  kAttackSpeed = 2,
  kStopMonsterCreate = 4,
  kTurbo = 5,
  kDoubleGold = 6,
  kMight = 7,
  kGiant = 9,
  kRegrowth = 10,
  kHeal = 11,
  kCastleRage = 12,
};

class BuffKindsTest : public BattleTest {
 protected:
  Handle<Dummy> creature = MakeCreature(ObjectGroup::Hero);
  BuffControl& Buffs() const { return *creature->BuffControl(); }
  // A failed assertion here leaves only this helper. The calling test goes on, but is marked as
  // failed.
  void Add(int id) { ASSERT_TRUE(Buffs().AddBuff(id, creature)); }
};

TEST_F(BuffKindsTest, ChangeTheFiguresWhileTheyLast) {
  // A case names the column to fill by a pointer to member and the fold to call by a plain
  // function, which works because the lambdas capture nothing. Cooldowns are multiplied by one
  // minus the share: 5 * 0.8 = 4, and with a share of -0.4, 5 * 1.4 = 7.
  const struct {
    int kind;
    float BuffConfig::*share;
    float value;
    float (*fold)(const BuffControl&, float);
    float from, to;
  } cases[]{
      {kMight, &BuffConfig::atk, 0.5f, [](const BuffControl& b, float v) { return float(b.GetAtk(int(v))); }, 7, 11},
      {kGiant, &BuffConfig::atk, 0.4f, [](const BuffControl& b, float v) { return float(b.GetAtk(int(v))); }, 10, 14},
      {kAttackSpeed, &BuffConfig::atkSpeed, 0.2f, [](const BuffControl& b, float v) { return b.GetSkillCD(v); }, 5, 4},
      {kAttackSpeed, &BuffConfig::atkSpeed, 0.2f, [](const BuffControl& b, float v) { return b.GetAtkSpeed(v); }, 1,
       1.2f},
      {kAttackSpeed, &BuffConfig::atkSpeed, -0.4f, [](const BuffControl& b, float v) { return b.GetSkillCD(v); }, 5, 7},
      {kInvincible, &BuffConfig::atk, 0, [](const BuffControl& b, float v) { return float(b.OnDamage(int(v))); }, 50,
       0},
  };
  for (const auto& c : cases) {
    BuffRow(1, c.kind).*c.share = c.value;
    Add(1);
    EXPECT_FLOAT_EQ(c.fold(Buffs(), c.from), c.to) << "kind " << c.kind << " from " << c.from;
    Buffs().RemoveEffect(1);
    // The fold gives the figure back unchanged once the buff is out, and id 1 is free for the next
    // case.
    EXPECT_FLOAT_EQ(c.fold(Buffs(), c.from), c.from);
  }
}

TEST_F(BuffKindsTest, TheLastTurboToTickSetsTheSpeedUp) {
  BuffRow(1, kTurbo, 1.01f).atk = 1;
  BuffRow(2, kTurbo, 5).atk = 2;
  Add(1);
  Add(2);
  Step();
  EXPECT_EQ(MagicProperty::BuffTurbo(), 2);
  // With the step before, 30 frames make 1.0 second, just short of 1.01. The next step is the one
  // that ends buff 1.
  RunFor(29 * kFrame);
  EXPECT_EQ(MagicProperty::BuffTurbo(), 2);
  Step();
  ASSERT_FALSE(Buffs().CheckHasSuchBuff(1));
  // The ending buff writes 0 after the other has ticked in that update, so the speed-up is gone
  // for one frame.
  EXPECT_EQ(MagicProperty::BuffTurbo(), 0) << "the one that ends takes the speed-up away";
  Step();
  EXPECT_EQ(MagicProperty::BuffTurbo(), 2) << "and the one that lives puts it back";
}

TEST_F(BuffKindsTest, GoldBuffsAddUpAndTakeAwayWhatTheyGave) {
  // A share from elsewhere is there first. 0.25 + 0.5 + 1 = 1.75, and at the end 0.25 must be
  // left, so the buffs may subtract their own part but not reset the figure.
  MagicProperty::SetBuffDoudleGold(0.25f);
  BuffRow(1, kDoubleGold, 1).atk = 0.5f;
  BuffRow(2, kDoubleGold, 2).atk = 1;
  Add(1);
  Add(2);
  Step();
  EXPECT_FLOAT_EQ(MagicProperty::BuffDoudleGold(), 1.75f);
  RunFor(2);
  EXPECT_FLOAT_EQ(MagicProperty::BuffDoudleGold(), 0.25f);
}

TEST_F(BuffKindsTest, ATruceHoldsTheFlagWhileItLives) {
  BuffRow(1, kStopMonsterCreate, 0.5f);
  Add(1);
  Step();
  EXPECT_TRUE(MagicProperty::StopMonsterCreate());
  RunFor(0.5);
  EXPECT_FALSE(MagicProperty::StopMonsterCreate());
}

TEST_F(BuffKindsTest, HealShareOfTheMaximumOnceOrAtEachInterval) {
  creature->SetHP(50);
  // The share is of the maximum of 100 and not of the current 50. A heal reaches the creature as a
  // negative blow.
  BuffRow(1, kHeal).hp = 0.155f;
  Add(1);
  Step();
  EXPECT_THAT(creature->blows, testing::ElementsAre(-16)) << "15.5 is rounded up";

  creature->blows.clear();
  BuffConfig& regrowth = BuffRow(2, kRegrowth, 10);
  regrowth.hp = 0.03f;
  regrowth.interval = 0.45f;
  Add(2);
  // 13 frames are 0.433 seconds, below the interval of 0.45, and 14 are 0.467. In 60 frames the
  // heals fall on frames 14, 28, 42 and 56.
  Step(13);
  EXPECT_THAT(creature->blows, testing::IsEmpty());
  Step(47);
  EXPECT_THAT(creature->blows, testing::ElementsAre(-3, -3, -3, -3)) << "one heal each 14 frames";
}

TEST_F(BuffKindsTest, AGiantGrowsAndFallsBackToTheHealthItHadBefore) {
  const auto grow = [this] {
    BuffConfig& row = BuffRow(1, kGiant, 1);
    row.maxHp = 0.5f;
    row.scale = 0.3f;
    Add(1);
    Step();
  };
  creature->SetHP(80);
  grow();
  // Growth raises the health by as much as the maximum: 100 to 150, and 80 to 130.
  EXPECT_EQ(creature->HP(), 130);
  EXPECT_EQ(creature->MaxHP(), 150);
  EXPECT_FLOAT_EQ(creature->Scale(), 1.3f);
  // Scale already holds the final size, while the node takes time to grow to it.
  RunFor(0.5);
  EXPECT_THAT(creature->GetNode().LocalScale(), IsNear(Vec3(1.3f)));
  RunFor(0.5);
  EXPECT_EQ(creature->HP(), 80);
  EXPECT_EQ(creature->MaxHP(), 100);
  EXPECT_FLOAT_EQ(creature->Scale(), 1);
  RunFor(0.5);
  EXPECT_THAT(creature->GetNode().LocalScale(), IsNear(Vec3(1)));

  grow();
  // 130 - 70 = 60 is below the 80 it had before growing, and the lower of the two is kept when the
  // buff ends.
  creature->OnInjured(70, 0);
  RunFor(1);
  EXPECT_EQ(creature->HP(), 60) << "a giant that was hurt keeps its wounds";

  grow();
  creature->SetMaxHP(200);
  // Growth is worked out again from the new maximum of 200, which adds 100. The health remembered
  // for the end is now the 110 from just before this, no longer the 60.
  Buffs().OnUpgrade();
  EXPECT_EQ(creature->HP(), 110 + 100);
  EXPECT_EQ(creature->MaxHP(), 300);
  RunFor(1);
  EXPECT_EQ(creature->HP(), 110) << "it falls back to its health before the last growth";
}

TEST_F(BuffKindsTest, TheCastlesRageWithoutHeroesIsSilent) {
  // The fixture's own creature is a hero, so it has to be gone before the castle's buff looks for
  // any.
  creature->Dead(true);
  Destroy(Handle<Node>(creature->GetNode()));
  Step();
  const Handle<Dummy> castle = MakeCreature(ObjectGroup::Battlefiled);
  BuffRow(1, kCastleRage, 30);
  ASSERT_TRUE(castle->BuffControl()->AddBuff(1, castle));
  Step();
  EXPECT_FALSE(SoundManager::Instance().GetNode().GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace orehold
