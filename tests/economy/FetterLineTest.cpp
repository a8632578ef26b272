/*
 * Follows one fetter band through its levels, its bonuses and its diamond countdown. Start
 * prepares five running shafts at one level, Raise upgrades a single shaft and refreshes the
 * shared MagicProperty bonuses, and Shown reads a label of the band by its name. Levels and clocks
 * that a test saves before Start are what the band begins with.
 */
#include "EconomyTest.h"
#include "economy/modifiers/MagicProperty.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/utilities/Util.h"

namespace orehold {
namespace {

/// The first group of five shafts, all running, with the band below them.
class FetterLines : public EconomyTest {
 protected:
  void Start(int level) {
    // The levels are saved before the shafts are built, so that the shafts start from them. Gold
    // is set last and is ample for the upgrades.
    for (int id = 1; id <= 5; ++id) Player().SetSummonerLevel(id, level);
    BuildMine(5);
    Open(5);
    Player().SetGold(1e12);
  }
  void Raise(int line) {
    Line(line)->UpgradeLine(ProduceLine::HandleType::Gold);
    MagicProperty::Instance().Run();
  }
  std::string Shown(std::string_view name) const {
    return Util::FindChildRecursive(Handle<Node>(band->GetNode()), name)->GetComponent<Text>()->PlainText();
  }
};

TEST_F(FetterLines, RiseWhenTheWholeGroupHasReachedTheLevelAndThenGrantTheirBonuses) {
  Start(4);
  // Four shafts go from 4 to 5 while the fifth stays at 4, so the band remains at level 0. The
  // slowest shaft decides, and raising it brings the band to level 1.
  for (int id = 1; id <= 4; ++id) Raise(id);
  EXPECT_EQ(band->Level(), 0);
  EXPECT_EQ(Line(1)->FetterMineTurbo, 0);
  const int started = Util::CurrentTimeToSeconds();
  Raise(5);
  EXPECT_EQ(band->Level(), 1);
  EXPECT_EQ(Player().GetFetterDiamodTime(1), started);
  for (int id = 1; id <= 5; ++id) EXPECT_FLOAT_EQ(Line(id)->FetterMineTurbo, 0.25f);
  EXPECT_FLOAT_EQ(MagicProperty::RebornGoldTurbo(), 0.1f);
  EXPECT_EQ(Shown("Info"), "1-5羁绊功能(已激活)下一级BUFF需提升到15层");
  EXPECT_EQ(Shown("GoldInfo"), "金币收益+25%");
}

TEST_F(FetterLines, CountDownToTheirDiamondsAndRestartTheClockWhenCollected) {
  Player().SetFetterLevel(1, 1);
  // A round lasts 600 seconds. Starting the clock 475 seconds ago leaves 125, which shows as
  // 02:05.
  Player().SetFetterDiamodTime(1, Util::CurrentTimeToSeconds() - 600 + 125);
  Start(5);
  Step();
  EXPECT_EQ(Shown("Countdown"), "02:05");
  EXPECT_EQ(band->GetCollectDiamod(), 0);

  Count(MsgType::FetterDiamondChange);
  RunFor(126);
  EXPECT_EQ(Shown("Countdown"), "可领取");
  EXPECT_EQ(Count(MsgType::FetterDiamondChange), 1);
  const int payment = band->GetDiamodoOutPut();
  EXPECT_EQ(band->GetCollectDiamod(), payment);

  const int diamonds = Player().GetDiamond();
  SendMsg(MsgType::FetterAutoCollect);
  EXPECT_EQ(Player().GetDiamond(), diamonds + payment);
  EXPECT_EQ(Player().GetFetterDiamodTime(1), Util::CurrentTimeToSeconds());
  // The first collection restarted the clock, so a second one right after it pays nothing.
  SendMsg(MsgType::FetterAutoCollect);
  EXPECT_EQ(Player().GetDiamond(), diamonds + payment);
  RunFor(1.05);
  EXPECT_EQ(Shown("Countdown"), "09:59");
}

TEST_F(FetterLines, AddTheDiamondBonusToTheCount) {
  Player().SetFetterLevel(1, 1);
  Start(5);
  const int plain = band->GetDiamodoOutPut();
  Player().SetRebornLevel(5, 1);
  SendMsg(MsgType::RebornChange, {5});
  MagicProperty::Instance().Run();
  ASSERT_GT(MagicProperty::DiamondTurbo(), 0);
  // The bonus is added before rounding, and the sum is rounded up: a bonus of 0.2 on 10 would give
  // 11.
  EXPECT_EQ(band->GetDiamodoOutPut(), static_cast<int>(std::ceil(MagicProperty::DiamondTurbo() + plain)));
}

TEST_F(FetterLines, LoseTheirLevelOnlyWithALineOfTheirGroup) {
  Player().SetFetterLevel(1, 2);
  Start(15);
  band->OnRevive();
  EXPECT_EQ(band->Level(), 2);
  for (int id = 1; id <= 5; ++id) Line(id)->Dead();
  EXPECT_EQ(Line(1)->FetterMineTurbo, 0);
  // With four lines unlocked the fifth shaft of the group is lost, and the band falls to 0 in the
  // save as well. While the whole group was unlocked, OnRevive left level 2 alone.
  Player().SetHighestUnlockLevel(4, true);
  band->OnRevive();
  EXPECT_EQ(band->Level(), 0);
  EXPECT_EQ(Player().GetFetterLevel(1), 0);
}

}  // namespace
}  // namespace orehold
