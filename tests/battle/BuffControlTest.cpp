/*
 * Tests the list of buffs that a creature carries: how a buff enters, starts, ends, shares a group
 * with others and is saved. BuffRow writes a row into the buff table and returns it for further
 * settings, and AddBuff then builds a live buff from that row, so rows must be complete before
 * Add. A buff added to the list starts only at the list's next update, which Step brings about.
 * Effects are read from the global gold share, from the folds over the list and from the count of
 * LineBuffChange messages.
 */
#include "BattleTest.h"
#include "data/save/PlayerData.h"
#include "economy/modifiers/MagicProperty.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {
namespace {

constexpr int kInvincible = 1;
constexpr int kDoubleGold = 6;
constexpr int kNoKind = 3;

class BuffControlTest : public BattleTest {
 protected:
  BuffControlTest() {
    MsgCenter::Instance().RegisterObserver(MsgType::LineBuffChange, [this](MsgType, const Args&) { ++lineChanges; });
  }

  BuffControl& Buffs() const { return *castle->BuffControl(); }
  bool Add(int id) { return Buffs().AddBuff(id, castle); }
  // The callback returns true each time, with which Foreach goes on to the next buff, so buffs
  // that are only marked as ending are counted too.
  int Count() const {
    int count = 0;
    Buffs().Foreach([&count](BaseBuff&) { return ++count > 0; });
    return count;
  }
  // Changes the row and not the live buffs, so it must come before the Add that it is meant for.
  static void Join(int id, int group) { Buff(id).groupId = group; }

  Handle<Dummy> castle = MakeCreature(ObjectGroup::Battlefiled);
  int lineChanges = 0;
};

TEST_F(BuffControlTest, StartsABuffAfterItsFirstTickAndEndsItWhenItsTimeIsUp) {
  BuffRow(1, kDoubleGold, 0).atk = 1;
  BuffRow(2, kDoubleGold, 0.5f).atk = 2;
  ASSERT_TRUE(Add(1));
  ASSERT_TRUE(Add(2));
  EXPECT_EQ(MagicProperty::BuffDoudleGold(), 0) << "nothing starts before the list's update";

  Step();
  EXPECT_FALSE(Buffs().CheckHasSuchBuff(1)) << "a buff of no duration is started and ended in one update";
  // Two starts and one end make three messages. The gold goes the same way: 1 and 2 are added, the
  // 1 is taken back, and 2 remains.
  EXPECT_EQ(lineChanges, 3);
  EXPECT_EQ(MagicProperty::BuffDoudleGold(), 2);
  EXPECT_TRUE(Buffs().FindEffect(2)->IsActive);

  RunFor(0.5);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(MagicProperty::BuffDoudleGold(), 0);
}

TEST_F(BuffControlTest, AGroupKeepsItsOldBuffExtendsItOrReplacesIt) {
  BuffRow(1, kInvincible).keepOld = 1;
  BuffRow(2, kInvincible);
  Join(2, Buff(1).groupId);
  ASSERT_TRUE(Add(1));
  // RemoveBuffId only marks the buff. It stays in the list until an update, and so still holds its
  // group.
  Buffs().RemoveBuffId(1);
  EXPECT_FALSE(Add(2)) << "a buff that keeps its place does so until it is gone, even when it is ending";
  EXPECT_EQ(Count(), 1);

  BuffRow(3, kInvincible, 10).isMix = 1;
  BuffRow(4, kInvincible, 4);
  Join(4, Buff(3).groupId);
  ASSERT_TRUE(Add(3));
  // Add reports success although no buff 4 appears, because its 4 seconds were added to the 10 of
  // buff 3.
  EXPECT_TRUE(Add(4));
  EXPECT_FALSE(Buffs().CheckHasSuchBuff(4));
  EXPECT_EQ(Buffs().FindEffect(3)->Duration, 14);

  EXPECT_FALSE(Add(BuffRow(5, kNoKind).id)) << "a row of no kind makes no buff";
}

TEST_F(BuffControlTest, ANewcomerEndsOnlyOneBuffsUpToTheFirstThatItExtends) {
  BuffRow(1, kInvincible).isOnlyOne = 1;
  BuffRow(2, kInvincible).isMix = 1;
  BuffRow(3, kInvincible).isOnlyOne = 1;
  BuffRow(4, kInvincible, 5);
  for (const int id : {1, 2, 3}) ASSERT_TRUE(Add(id));
  // The group is set on the live buffs only now. Had the rows shared it from the start, the three
  // would have acted on each other while being added.
  for (const int id : {1, 2, 3}) Buffs().FindEffect(id)->GroupID = 7;
  Join(4, 7);

  // The group is walked in order: buff 1 is told to end, buff 2 takes the 5 seconds on top of its
  // default 10, and the walk stops there, so buff 3 is not reached.
  EXPECT_TRUE(Add(4));
  EXPECT_TRUE(Buffs().FindEffect(1)->IsDie);
  EXPECT_EQ(Buffs().FindEffect(2)->Duration, 15);
  EXPECT_FALSE(Buffs().FindEffect(3)->IsDie);
  Step();
  EXPECT_EQ(Count(), 2) << "the replaced buff is started and ended in the same update";
}

TEST_F(BuffControlTest, ClearingUndoesOnlyWhatHasStarted) {
  BuffRow(1, kDoubleGold).atk = 1;
  BuffRow(2, kDoubleGold).atk = 0.5f;
  ASSERT_TRUE(Add(1));
  Step();
  ASSERT_TRUE(Add(2));
  // Only buff 1 has started, so only its 1 is taken back. Undoing buff 2 as well would leave -0.5.
  Buffs().Clear();
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(MagicProperty::BuffDoudleGold(), 0) << "the gold that was never added is not taken away";
  EXPECT_EQ(lineChanges, 2);
}

TEST_F(BuffControlTest, FoldsPassTheFigureThroughEveryBuffInTurn) {
  BuffRow(1, 7).atk = 0.5f;
  BuffRow(2, 7).atk = 1;
  BuffRow(3, kInvincible);
  for (const int id : {1, 2}) ASSERT_TRUE(Add(id));
  // The result is rounded after each buff: 7 * 1.5 = 10.5 becomes 11, and 11 * 2 = 22. Rounding
  // only at the end would give 21. No step is needed, since the folds also count buffs that have
  // not started.
  EXPECT_EQ(Buffs().GetAtk(7), 22) << "7 becomes 11, and then 22";
  EXPECT_EQ(Buffs().OnDamage(30), 30);
  ASSERT_TRUE(Add(3));
  EXPECT_EQ(Buffs().OnDamage(30), 0);
  // Unlike RemoveBuffId, this takes the buff out at once, and a second call finds nothing.
  EXPECT_TRUE(Buffs().RemoveEffect(3));
  EXPECT_FALSE(Buffs().RemoveEffect(3));
  EXPECT_EQ(Buffs().OnDamage(30), 30);
}

class SavedBuffs : public BuffControlTest {
 protected:
  SavedBuffs() {
    for (const auto& [id, duration] : {std::pair{7, 100.0f}, {12, 40.0f}})
      BuffRow(id, kInvincible, duration).persist = 1;
  }

  // Reads the list before any step, so the remaining times are as restored. Buffs already in the
  // list would be reported too, which is why callers clear it between texts.
  std::vector<std::pair<int, float>> Restore(const std::string& text) {
    PlayerData::Instance().SetPlayerBuffs(text);
    Buffs().UnSerializeBuff(castle);
    std::vector<std::pair<int, float>> restored;
    Buffs().Foreach([&restored](BaseBuff& buff) {
      restored.emplace_back(buff.ID, buff.Remain());
      return true;
    });
    return restored;
  }
};

TEST_F(SavedBuffs, AreWrittenWithWhatRemainsOfThemAndComeBack) {
  // This row is not marked to persist, so buff 3 is missing from the saved text although it is
  // alive.
  BuffRow(3, kInvincible, 50);
  for (const int id : {7, 3, 12}) ASSERT_TRUE(Add(id));
  RunFor(10);
  Buffs().SerializeBuff();
  const std::string saved = PlayerData::Instance().GetPlayerBuffs();
  EXPECT_THAT(saved, testing::MatchesRegex("7#[0-9.]+#12#[0-9.]+#"));

  Buffs().Clear();
  using testing::FloatNear;
  EXPECT_THAT(Restore(saved),
              testing::ElementsAre(testing::Pair(7, FloatNear(90, 1e-3f)), testing::Pair(12, FloatNear(30, 1e-3f))));
  Buffs().ClearSerialize();
  EXPECT_EQ(PlayerData::Instance().GetPlayerBuffs(), "");
}

TEST_F(SavedBuffs, ComeBackWithWhatRemainedOfThem) {
  using testing::ElementsAre;
  using testing::Pair;
  EXPECT_THAT(Restore("7#95.5#12#30#"), ElementsAre(Pair(7, 95.5f), Pair(12, 30)));
  Buffs().Clear();
  // The last id has no time after it, so it is dropped and the complete pair before it stays.
  EXPECT_THAT(Restore("7#95.5#12"), ElementsAre(Pair(7, 95.5f)));
  Buffs().Clear();
  EXPECT_THAT(Restore("7#500#"), ElementsAre(Pair(7, 100))) << "no more than one duration comes back";
  Buffs().Clear();
  EXPECT_THAT(Restore(""), testing::IsEmpty());
}

TEST_F(SavedBuffs, StopAtAPairThatMakesNoSense) {
  // The bad pairs are an id that is no number, an id without a row, a time that is not a number
  // and a time with a letter behind it. In the first two texts a sound pair follows and is still
  // not restored, because reading ends at the fault.
  for (const std::string text : {"7#95.5#x#3#12#30#", "7#95.5#9999#3#12#30#", "7#95.5#12#nan#", "7#95.5#12#3s#"}) {
    EXPECT_THAT(Restore(text), testing::ElementsAre(testing::Pair(7, 95.5f))) << text;
    Buffs().Clear();
  }
}

}  // namespace
}  // namespace orehold
