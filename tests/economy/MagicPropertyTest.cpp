/*
 * Checks how a bonus is summed from its sources and how a heal value reaches the castle. The
 * sources are changed first and a run of the one shared MagicProperty then makes the new sum, so
 * the checks come after a Recompute. Begin is called once the player's buffs are set.
 */
#include "EconomyTest.h"
#include "economy/modifiers/CastleLink.h"
#include "economy/modifiers/MagicProperty.h"

namespace orehold {
namespace {

/// Takes the heals that the modifiers give.
class Castle : public Component, public CastleLink {
 public:
  void Heal(float ratio) override { heals.push_back(ratio); }
  void GiveBuff(int /*buffId*/) override {}
  std::vector<float> heals;

 private:
  void Awake() override { Connect(*this); }
};

class Modifiers : public EconomyTest {
 protected:
  static void Recompute() { MagicProperty::Instance().Run(); }
};

TEST_F(Modifiers, ReplaceASourcesEntryRatherThanAddToIt) {
  // The reborn buff that raises the gold of the shafts, by a quarter a level.
  constexpr int kGoldTurbo = 2;
  Player().SaveRebornBuffList({kGoldTurbo});
  Player().SetRebornLevel(kGoldTurbo, 2);
  MagicProperty::Instance().Begin();
  Count(MsgType::MagicPropertyChange);
  Recompute();
  EXPECT_FLOAT_EQ(MagicProperty::RebornGoldTurbo(), 0.5f);
  // A level raised after Begin is told by message, and its 0.75 takes the place of the 0.5. Of the
  // two entries under 1 the later alone counts, for 0.2. The second run finds nothing new and
  // sends no message.
  Player().SetRebornLevel(kGoldTurbo, 3);
  SendMsg(MsgType::RebornChange, {kGoldTurbo});
  MagicProperty::FetterLineModify(1, 1);
  MagicProperty::FetterLineModify(1, 2);
  Recompute();
  Recompute();
  EXPECT_FLOAT_EQ(MagicProperty::RebornGoldTurbo(), 0.75f + 0.2f);
  EXPECT_EQ(Count(MsgType::MagicPropertyChange), 2);
  MagicProperty::FetterLineModify(1, -1);
  MagicProperty::FetterLineModify(2, -1);
  Recompute();
  EXPECT_FLOAT_EQ(MagicProperty::RebornGoldTurbo(), 0.75f);
}

TEST_F(Modifiers, HealTheCastleOnceASecondWhileTheyHaveAHealValue) {
  const Handle<Castle> castle = Spawn("{}")->AddComponent<Castle>();
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    Recompute();
  }
  EXPECT_TRUE(castle->heals.empty());
  Player().SaveRebornBuffList({4});
  Player().SetRebornLevel(4, 1);
  MagicProperty::Instance().Begin();
  // At 30 frames a second this is 3.5 seconds, so four heals mean that the first comes at once.
  for (int frame = 0; frame < 105; ++frame) {
    Step();
    Recompute();
  }
  ASSERT_GT(MagicProperty::Heal(), 0);
  EXPECT_THAT(castle->heals, testing::AllOf(testing::SizeIs(4), testing::Each(MagicProperty::Heal())));
}

}  // namespace
}  // namespace orehold
