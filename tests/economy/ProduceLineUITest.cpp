/*
 * Checks what a shaft's card shows in each state of its line and what its buttons do. The tests
 * move the line or the player, then look parts of the card up by name. Changes of level reach a
 * waiting card by message, whereas gold is polled frame by frame, so a test must send the message
 * for the one and step for the other.
 */
#include "EconomyTest.h"
#include "data/config/GameDataHelp.h"
#include "economy/lines/ProduceLineUI.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/utilities/Util.h"

namespace orehold {
namespace {

class LineCards : public EconomyTest {
 protected:
  Handle<ProduceLineUI> Card(int line) const { return Line(line)->GetNode().GetComponent<ProduceLineUI>(); }
  // Searches the line's nodes at every depth. Shown and Says use the result directly, so they need
  // a name that exists.
  Handle<Node> Part(int line, std::string_view name) const {
    return Util::FindChildRecursive(Handle<Node>(Line(line)->GetNode()), name);
  }
  // Asks for the state in the hierarchy, so a part under a hidden parent counts as hidden even if
  // it is active itself.
  bool Shown(int line, std::string_view name) const { return Part(line, name)->IsActiveInHierarchy(); }
  std::string Says(int line, std::string_view name) const { return Part(line, name)->GetComponent<Text>()->GetText(); }
};

TEST_F(LineCards, ShowWhatIsMissingForAnUnlockUntilItIsThereAndThenOfferThePrice) {
  const ProduceLineCfg& cfg = GameDataHelp::Instance().GetLineConfig(4);
  // Both levels start one short, so both rows show. They are then met one at a time, and the offer
  // must wait for the second.
  Player().SetPlayerLevel(cfg.unlockLV - 1);
  Player().SetBattlefieldLevel(cfg.unlockBattleLV - 1);
  BuildMine(4);
  Open(3);
  Line(4)->WaitLock();
  EXPECT_TRUE(Shown(4, "PlayerLevelRow"));
  EXPECT_TRUE(Shown(4, "CastleLevelRow"));
  EXPECT_EQ(Says(4, "PlayerLevel"), std::to_string(cfg.unlockLV));
  EXPECT_FALSE(Shown(4, "Unlock"));
  EXPECT_FALSE(Shown(4, "VideoUnlock"));
  EXPECT_EQ(Card(4)->Polled(), ProduceLineUI::Check::None);

  Player().SetPlayerLevel(cfg.unlockLV);
  SendMsg(MsgType::PlayerUpgrade);
  EXPECT_FALSE(Shown(4, "PlayerLevelRow"));
  EXPECT_FALSE(Shown(4, "Unlock"));
  Player().SetBattlefieldLevel(cfg.unlockBattleLV);
  SendMsg(MsgType::BattlefieldUpgrade);
  EXPECT_FALSE(Shown(4, "CastleLevelRow"));
  EXPECT_TRUE(Shown(4, "Unlock"));
  EXPECT_EQ(Card(4)->Polled(), ProduceLineUI::Check::Unlock);

  const Handle<Button> price = Part(4, "Unlock")->GetComponent<Button>();
  const Handle<Node> glow = Util::FindChildRecursive(Handle<Node>(price->GetNode()), "Effect");
  // No message is sent for gold: the one step lets the card's poll find the change. One coin short
  // still blocks the button, and the exact price frees it.
  Player().SetGold(cfg.unlockGold - 1);
  Step();
  EXPECT_FALSE(price->IsInteractable());
  EXPECT_FALSE(glow->IsActiveInHierarchy());
  Player().SetGold(cfg.unlockGold);
  Step();
  EXPECT_TRUE(price->IsInteractable());
  EXPECT_TRUE(glow->IsActiveInHierarchy());
  Card(4)->OnGoldUnlockBtn();
  EXPECT_EQ(Player().GetHighestUnlockLevel(), 4);
}

TEST_F(LineCards, OfferTheGoldUpgradeAndRaiseTheLineWhenItIsTapped) {
  BuildMine(1);
  Open(1);
  EXPECT_EQ(Says(1, "Level"), "等级.1");
  EXPECT_TRUE(Shown(1, "GoldUpgrade"));
  EXPECT_FALSE(Shown(1, "VideoUpgrade"));
  EXPECT_FALSE(Shown(1, "RequirementRow"));
  EXPECT_EQ(Card(1)->Polled(), ProduceLineUI::Check::UpgradeGold);
  // Exactly one upgrade's worth, so the first tap leaves 0 and the second has nothing to pay with.
  Player().SetGold(Line(1)->SummonerCfg().upgradeGold);
  Card(1)->OnGoldUpgradeBtn();
  EXPECT_EQ(Says(1, "Level"), "等级.2");
  EXPECT_EQ(Gold(), 0);
  // Nothing happens without the gold.
  Card(1)->OnGoldUpgradeBtn();
  EXPECT_EQ(Line(1)->Summonerlevel(), 2);
}

TEST_F(LineCards, SayWhenTheLineIsAtItsLastLevel) {
  Player().SetSummonerLevel(1, GameDataHelp::Instance().GetLineMaxLevel(1));
  BuildMine(1);
  Open(1);
  // The requirement row serves here for the words \"maximum level\", without its lock since
  // nothing is left to meet.
  EXPECT_EQ(Says(1, "Requirement"), "最大等级");
  EXPECT_TRUE(Shown(1, "RequirementRow"));
  EXPECT_FALSE(Shown(1, "RequirementLock"));
  for (const char* button : {"GoldUpgrade", "DiamondUpgrade", "VideoUpgrade"}) EXPECT_FALSE(Shown(1, button));
}

TEST_F(LineCards, OfferOnlyTheReviveWhileTheLineWaitsForIt) {
  // A line already unlocked but beyond the revive line waits for its revive, not for an unlock.
  Player().SetHighestUnlockLevel(1, true);
  Player().SetReviveLine(0);
  BuildMine(1);
  Line(1)->WaitLock();
  EXPECT_TRUE(Shown(1, "ReviveMask"));
  EXPECT_FALSE(Shown(1, "Info"));
  EXPECT_FALSE(Shown(1, "UnlockArea"));
  Card(1)->OnReviveBtn();
  // Run by hand, since no frame is stepped here in which the world could do it.
  Line(1)->Run();
  EXPECT_FALSE(Shown(1, "ReviveMask"));
  EXPECT_TRUE(Shown(1, "Info"));
}

}  // namespace
}  // namespace orehold
