/*
 * Takes shafts through unlocking, upgrading, bonuses and revival, and checks the player's save and
 * the messages that go with each change. The tests set levels and gold on the player, build the
 * mine and then call the line directly, so the line's state and the save must agree afterwards.
 * Levels that a shaft should start with are set before the mine is built.
 */
#include "EconomyTest.h"
#include "data/config/GameDataHelp.h"
#include "economy/modifiers/MagicProperty.h"
#include "economy/summoners/BaseSummoner.h"

namespace orehold {
namespace {

using HandleType = ProduceLine::HandleType;

class ProduceLines : public EconomyTest {
 protected:
  static const ProduceLineCfg& Cfg(int line) { return GameDataHelp::Instance().GetLineConfig(line); }
};

TEST_F(ProduceLines, UnlockWhenThePlayerTheCastleAndThePriceAllAllowIt) {
  BuildMine(4);
  Open(3);
  const ProduceLineCfg& cfg = Cfg(4);
  Player().SetGold(cfg.unlockGold);
  Player().SetPlayerLevel(cfg.unlockLV);
  // Gold and player level suffice here, so the castle's missing level is the one thing that
  // refuses the unlock.
  Player().SetBattlefieldLevel(cfg.unlockBattleLV - 1);
  EXPECT_FALSE(Line(4)->CanUnlockLine(HandleType::Gold));
  Player().SetBattlefieldLevel(cfg.unlockBattleLV);
  EXPECT_TRUE(Line(4)->CanUnlockLine(HandleType::Gold));
  EXPECT_FALSE(Line(4)->CanUnlockLine(static_cast<HandleType>(7)));

  // Counting starts here, after the set-up, so that the numbers below belong to the unlock alone.
  Count(MsgType::UnlockLine);
  Count(MsgType::TaskEvent);
  Line(4)->UnlockLine(HandleType::Gold);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Player().GetHighestUnlockLevel(), 4);
  EXPECT_EQ(Count(MsgType::UnlockLine), 1);
  EXPECT_EQ(Count(MsgType::TaskEvent), 2);
  // The world runs it from the next frame on.
  EXPECT_EQ(Line(4)->CurState(), ProduceLine::State::Stop);
}

TEST_F(ProduceLines, ChargeTheLevelTheyLeaveAndHoldTheNextOnesRecord) {
  Player().SetSummonerLevel(1, 4);
  BuildMine(1);
  Open(1);
  // The price must be read before the upgrade: afterwards SummonerCfg holds the record of level 5,
  // with that level's own price.
  const double price = Line(1)->SummonerCfg().upgradeGold;
  Player().SetGold(price + 5);
  ASSERT_TRUE(Line(1)->CanUpgradeLine(HandleType::Gold));
  Count(MsgType::SummonerUpgrade);
  Line(1)->UpgradeLine(HandleType::Gold);
  EXPECT_EQ(Gold(), 5);
  EXPECT_EQ(Player().GetSummonerLevel(1), 5);
  EXPECT_EQ(Line(1)->SummonerCfg().lv, 5);
  EXPECT_EQ(Count(MsgType::SummonerUpgrade), 1);
  // A video needs no gold.
  EXPECT_FALSE(Line(1)->CanUpgradeLine(HandleType::Gold));
  EXPECT_TRUE(Line(1)->CanUpgradeLine(HandleType::AD));
}

TEST_F(ProduceLines, GoNoHigherThanTheirLastLevel) {
  const int top = GameDataHelp::Instance().GetLineMaxLevel(1);
  Player().SetSummonerLevel(1, top);
  BuildMine(1);
  Open(1);
  // Gold in plenty, so that the refusal comes from the level and not from the price.
  Player().SetGold(1e12);
  Count(MsgType::SummonerUpgrade);
  for (const HandleType type : {HandleType::Gold, HandleType::Diamond, HandleType::AD}) {
    EXPECT_FALSE(Line(1)->CanUpgradeLine(type));
  }
  // Called without asking CanUpgradeLine first: the upgrade itself must refuse, and send nothing.
  Line(1)->UpgradeLine(HandleType::AD);
  EXPECT_EQ(Player().GetSummonerLevel(1), top);
  EXPECT_EQ(Count(MsgType::SummonerUpgrade), 0);
}

TEST_F(ProduceLines, HurryAndPayMoreUnderTheirBonuses) {
  BuildMine(1);
  Open(1);
  const double payout = Line(1)->MinerOutput();
  const double perSecond = Line(1)->GetLineOutput();
  const float walk = Line(1)->MinerMoveSpeed();
  const float work = Line(1)->MinerWorkSpeed();
  // A turbo of 1 adds the whole base again. The walk is a speed and doubles, while the work is a
  // time and halves, so the output per second doubles.
  MagicProperty::SetBuffTurbo(1);
  EXPECT_FLOAT_EQ(Line(1)->MinerMoveSpeed(), walk * 2);
  EXPECT_FLOAT_EQ(Line(1)->MinerWorkSpeed(), work / 2);
  EXPECT_NEAR(Line(1)->GetLineOutput(), perSecond * 2, 1e-6 * perSecond);
  MagicProperty::SetBuffTurbo(0);
  MagicProperty::SetBuffDoudleGold(1);
  EXPECT_EQ(Line(1)->MinerOutput(), std::ceil(payout * 2));
  // Bonuses are added before they multiply: 1 + 1 + 0.15 gives 2.15, where multiplying 2 by 1.15
  // would give 2.3. The sum is applied to the bare output and rounded up once.
  Line(1)->FetterMineTurbo = 0.15f;
  EXPECT_EQ(Line(1)->MinerOutput(), std::ceil(Line(1)->MinerData().output * 2.15f));
}

// After a defeat the game starts with the revive line at 0, so the first shaft waits for its revive before it has
// ever run.
TEST_F(ProduceLines, ReviveWhenTheyHaveNotRunSinceTheStart) {
  Player().SetSummonerLevel(1, 7);
  Player().SetHighestUnlockLevel(2, true);
  Player().SetReviveLine(0);
  BuildMine(2);
  Line(1)->WaitLock();
  ASSERT_EQ(Line(1)->CurState(), ProduceLine::State::WaitRevive);
  Count(MsgType::ReviveLine);
  Line(1)->Revive();
  EXPECT_EQ(Count(MsgType::ReviveLine), 1);
  EXPECT_EQ(Player().GetReviveLine(), 1);
  RunFor(2);
  EXPECT_FALSE(Line(1)->Summoner()->Miners().empty());
  EXPECT_EQ(Line(1)->SummonerCfg().lv, 7);

  Line(2)->WaitLock();
  EXPECT_EQ(Line(2)->CurState(), ProduceLine::State::WaitRevive);
  Line(2)->Revive();
  EXPECT_EQ(Player().GetReviveLine(), 1000);
}

TEST_F(ProduceLines, ListenForLevelsOnlyWhileTheyWaitToBeUnlocked) {
  BuildMine(4);
  Open(3);
  Line(4)->WaitLock();
  ASSERT_EQ(Line(4)->CurState(), ProduceLine::State::Unlock);
  Player().SetPlayerLevel(Cfg(4).unlockLV);
  Player().SetBattlefieldLevel(Cfg(4).unlockBattleLV);
  Player().SetGold(Cfg(4).unlockGold);
  SendMsg(MsgType::PlayerUpgrade);
  const Handle<Node> unlock = Line(4)->GetNode().Find("Card/UnlockArea/Offers/Unlock");
  EXPECT_TRUE(unlock->IsActive());
  Line(4)->UnlockLine(HandleType::Gold);
  // A line that still listened would hide the offer again at level 1. That it stays active shows
  // that unlocking ended the listening.
  Player().SetPlayerLevel(1);
  SendMsg(MsgType::PlayerUpgrade);
  EXPECT_TRUE(unlock->IsActive());
}

}  // namespace
}  // namespace orehold
