/*
 * Drives the buff bar and the buff offers as a player would, on a bare canvas. The tests change
 * the player's data, send the message that announces the change, and then look at the widgets'
 * texts, flags and counted messages. Time moves only when a test runs it forward, so delays can be
 * checked from both sides.
 */
#include <fmt/format.h>

#include <limits>

#include "PanelTest.h"
#include "data/config/GameDataHelp.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/buffs/ActiveSkillHandle.h"
#include "ui/buffs/UIBuffs.h"

namespace orehold {
namespace {

class BuffWidgets : public PanelTest {
 protected:
  BuffWidgets() { screen = Spawn("{size: [1080, 1920], Canvas: {}}"); }

  // Steps once after building, before the test looks at the widget.
  Handle<Node> Place(std::string_view widget) {
    const Handle<Node> made = Build(widget, screen);
    Step();
    return made;
  }
  static std::string TextOf(Handle<Node> node, std::string_view path) {
    return node->Find(path)->GetComponent<Text>()->GetText();
  }

  Handle<Node> screen;
};

TEST_F(BuffWidgets, OpensTheBarsSlotsWithTheCastle) {
  Player().SetBattlefieldLevel(1);
  const Handle<Node> bar = Place("Widgets/ActiveSkillHandle");
  const auto& items = bar->GetComponent<ActiveSkillHandle>()->Items();
  for (const auto& item : items) EXPECT_FALSE(item.unlock) << item.id;
  EXPECT_EQ(TextOf(bar, "Rage/Locked/Level/Text"), fmt::format("城堡 {}", items[0].cfg->unlockLV));

  // The level alone changes nothing on the bar until the upgrade message is sent. The test also
  // relies on the third slot needing a higher level than the second.
  Player().SetBattlefieldLevel(items[1].cfg->unlockLV);
  SendMsg(MsgType::BattlefieldUpgrade);
  EXPECT_TRUE(items[0].unlock && items[1].unlock);
  EXPECT_FALSE(items[2].unlock);
  EXPECT_FALSE(bar->Find("Rage/Locked")->IsActive());
  EXPECT_EQ(TextOf(bar, "Rage/Price/Amount"), std::to_string(items[0].cfg->diamond));
}

TEST_F(BuffWidgets, SellsABuffForDiamondsOrTakesItFromTheStock) {
  Player().SetBattlefieldLevel(10);
  const Handle<Node> bar = Place("Widgets/ActiveSkillHandle");
  const auto& rage = bar->GetComponent<ActiveSkillHandle>()->Items()[0];
  const Handle<Button> button = bar->Find("Rage")->GetComponent<Button>();

  button->onClick();
  EXPECT_EQ(CountOf(MsgType::TaskEvent), 0) << "no diamonds";
  EXPECT_TRUE(IsShowing("Toast"));

  // Exactly the price, so the purchase must leave nothing.
  Player().AddDiamond(rage.cfg->diamond);
  button->onClick();
  EXPECT_EQ(Player().GetDiamond(), 0);
  EXPECT_EQ(CountOf(MsgType::TaskEvent), 1);
  EXPECT_FALSE(button->IsInteractable()) << "the buff is on its way";

  // No diamonds are left by now, so the next click can only succeed by taking one of the two in
  // stock. The item message is also what makes the button usable again.
  Player().AddItem(rage.id, 2);
  SendMsg(MsgType::ItemChange, {rage.id});
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(TextOf(bar, "Rage/Stock"), "2 次 ");
  EXPECT_FALSE(bar->Find("Rage/Price")->IsActive());
  button->onClick();
  EXPECT_EQ(Player().GetItem(rage.id), 1);
  EXPECT_EQ(CountOf(MsgType::TaskEvent), 2);
}

TEST_F(BuffWidgets, ExplainsASlotAfterALongPress) {
  const Handle<Node> bar = Place("Widgets/ActiveSkillHandle");
  const Handle<ActiveSkillHandle> handle = bar->GetComponent<ActiveSkillHandle>();
  // There is no slot 7, so holding it must neither fail nor show a tip.
  handle->OnPointerDown(7);
  RunFor(3);
  EXPECT_FALSE(bar->Find("Tip")->IsActive());
  handle->OnPointerDown(1);
  // 1.9 s is still too short and 2.1 s in all is enough, which puts the delay at about two
  // seconds.
  RunFor(1.9);
  EXPECT_FALSE(bar->Find("Tip")->IsActive());
  RunFor(0.2);
  EXPECT_TRUE(bar->Find("Tip")->IsActive());
  EXPECT_EQ(TextOf(bar, "Tip/Name"), handle->Items()[1].cfg->tips);
  handle->OnPointerUp(1);
  EXPECT_FALSE(bar->Find("Tip")->IsActive());
}

TEST(OfferAttack, GrowsWithTheCheckpointAndStopsAtTheLargestInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // 135 is 3 * 3 * 10 * 1.5, so the checkpoint counts squared. In the last case 40,000 squared
  // still fits an int, but three times that, 4.8 billion, does not, so the limit has to apply to
  // the whole product.
  EXPECT_EQ(UIBuffs::OfferAttack(3, 10, 0.5f), 135);
  EXPECT_EQ(UIBuffs::OfferAttack(1, 7, 0), 7);
  EXPECT_EQ(UIBuffs::OfferAttack(0, 10, 0.5f), 0);
  EXPECT_EQ(UIBuffs::OfferAttack(50'000, 1'000, 0), kMost);
  EXPECT_EQ(UIBuffs::OfferAttack(40'000, 1, 2), kMost);
}

TEST_F(BuffWidgets, OffersASkillAtMostOnceInAHundredSeconds) {
  const Handle<Node> widget = Place("Widgets/UIBuffs");
  const Handle<UIBuffs> offers = widget->GetComponent<UIBuffs>();
  SendMsg(MsgType::BuffEvent, {1});
  EXPECT_FALSE(offers->IsOffering()) << "too soon after the start";
  RunFor(100.1);
  SendMsg(MsgType::BuffEvent, {1});
  EXPECT_TRUE(offers->IsOffering());
  EXPECT_TRUE(widget->Find("Offer")->IsActive());
  // At 101 s the offer stands, and at 301 s it has ended. The event for skill 2 in between must
  // not renew it, or it would still be open then.
  RunFor(101);
  SendMsg(MsgType::BuffEvent, {2});
  EXPECT_TRUE(offers->IsOffering());
  RunFor(200);
  EXPECT_FALSE(offers->IsOffering()) << "an offer lasts five minutes";
  // More than 100 s have passed since skill 1 was last offered, so it can be offered again; the
  // second Reborn message then withdraws an open offer.
  SendMsg(MsgType::Reborn);
  SendMsg(MsgType::BuffEvent, {1});
  EXPECT_TRUE(offers->IsOffering());
  SendMsg(MsgType::Reborn);
  EXPECT_FALSE(offers->IsOffering());
}

TEST_F(BuffWidgets, ListsEachOwnedRebornBuffOnceWithItsValue) {
  Player().SaveRebornBuffList({2});
  Player().SetRebornLevel(2, 1);
  const Handle<Node> widget = Place("Widgets/UIBuffs");
  const Handle<Node> rows = widget->Find("Buffs");
  const std::vector<int>& values = GameDataHelp::Instance().GetRebornConfig(2)->attribute;
  // The list has one child besides the buffs' rows, so a single buff makes two children and its
  // row is the second.
  ASSERT_EQ(rows->ChildCount(), 2);
  // Values are hundredths of a percent, picked by level: 1250 would read '12.5%', and level 1
  // takes the first entry.
  EXPECT_EQ(TextOf(rows->Child(1), "Value"), fmt::format("{}%", values[0] / 100.0f));
  Player().SetRebornLevel(2, 2);
  SendMsg(MsgType::RebornChange, {2});
  // Sending the change for a buff that is already listed must update its row and not add another.
  ASSERT_EQ(rows->ChildCount(), 2);
  EXPECT_EQ(TextOf(rows->Child(1), "Value"), fmt::format("{}%", values[1] / 100.0f));
  Player().SaveRebornBuffList({2, 5});
  Player().SetRebornLevel(5, 1);
  SendMsg(MsgType::RebornChange, {5});
  EXPECT_EQ(rows->ChildCount(), 3);
}

}  // namespace
}  // namespace orehold
