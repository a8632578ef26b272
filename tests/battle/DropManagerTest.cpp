/*
 * Follows a drop from the message of a monster's death to its end: nothing at all, a chest that
 * waits, or a coin or gem that flies to the counter and is then reused. The manager takes a view
 * from the template of the item's type, keeps it among its Items while it is under way, and grants
 * the value on arrival. The tests send the message and let time run, then look at the list, the
 * scene and the saved diamonds.
 */
#include "battle/drops/DropManager.h"
#include "battle/drops/ItemItem.h"
#include "data/config/ConfigMgr.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "engine/drawing/Camera.h"
#include "foundation/messages/MsgCenter.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

class DropManagerTest : public EngineTest {
 protected:
  DropManagerTest() {
    // Only gold, diamonds and chests have a template. The templates are inactive, and the counter
    // has its own depth of 5, so a view that took over the counter's depth would be noticed.
    Spawn(R"(
children:
  UIRoot:
    at: [100, 0]
    children:
      UICamera: {at: [0, 0, -10], Camera: {orthographicSize: 9.6}}
  Drops:
    DropManager:
      templates: [{type: Gold, item: Coin}, {type: Diamond, item: Gem}, {type: Chest, item: Chest}]
      boxPos: ChestSpot
    children:
      ChestSpot: {at: [103, -2, 0]}
      Counter: {at: [98, 8, 5]}
      Coin: {active: false, ItemItem: {move_target: Counter, icon: .}, Image: {}}
      Gem: {active: false, ItemItem: {move_target: Counter, icon: .}, Image: {}}
      Chest:
        active: false
        size: [100, 100]
        ItemItem: {btn: ., showNode: Figure}
        TouchArea: {}
        Button: {onClick: ItemItem.GetChestItem}
        children:
          Figure: {scale: [2, 2]}
)");
    drops = Service<Scene>().FindComponent<DropManager>();
  }

  /// The first item of the table of that type.
  static const ItemConfig& ItemOf(ItemType type) {
    for (const ItemConfig& item : ConfigMgr::Instance().GetAllConfig<ItemConfig>())
      if (item.type == type) return item;
    // A missing type fails loudly here and does not pass on an id of no item, which would look
    // like a death without a drop.
    throw std::logic_error("the item table lacks a type");
  }

  static void Die(int item, int count = 3, Vec3 screen = {540, 960, 0}) {
    // The values are read by their place in the list, so their order must match what the receiver
    // of MonsterDead expects.
    SendMsg(MsgType::MonsterDead, {screen, 10, 0, item, count, false});
  }

  static int Diamonds() { return PlayerData::Instance().GetDiamond(); }

  Handle<DropManager> drops;
};

TEST_F(DropManagerTest, NothingDropsWithoutAnItemOrWithoutAViewOfItsType) {
  const int diamonds = Diamonds();
  Die(0);
  Die(-1);
  // A real item, but of a type without a template.
  Die(ItemOf(ItemType::HeroDebris).id);
  EXPECT_TRUE(drops->Items().empty());
  // Longer than a flight takes, so a grant without any view would show up too.
  RunFor(3);
  EXPECT_EQ(Diamonds(), diamonds);
}

TEST_F(DropManagerTest, ChestsLandNearTheirSpotAndWaitThere) {
  const int chest = ItemOf(ItemType::Chest).id;
  Die(chest);
  Die(chest);
  ASSERT_EQ(drops->Items().size(), 2U);
  for (const Handle<ItemItem>& item : drops->Items()) {
    const Vec3 at = item->GetNode().Position();
    // Chests are scattered by up to 0.3 along x only, while the height is exactly that of the
    // spot.
    EXPECT_NEAR(at.x, 103, 0.3f);
    EXPECT_FLOAT_EQ(at.y, -2);
    EXPECT_TRUE(item->GetNode().IsActiveInHierarchy());
    // The figure faces one way or the other, at its own size.
    EXPECT_FLOAT_EQ(std::abs(item->GetNode().Find("Figure")->LocalScale().x), 2);
  }
  // Flying items are gone in under three seconds, so ten show that chests do not leave by
  // themselves.
  RunFor(10);
  EXPECT_EQ(drops->Items().size(), 2U);
}

TEST_F(DropManagerTest, DiamondsAreGrantedWhenTheyReachTheirCounterAndBurstThere) {
  const Vec3 screen{270, 1500, 0};
  const int before = Diamonds();
  Die(ItemOf(ItemType::Diamond).id, 4, screen);
  ASSERT_EQ(drops->Items().size(), 1U);
  const Handle<ItemItem> gem = drops->Items()[0];
  const Handle<Camera> ui = Service<Scene>().Find("UIRoot/UICamera")->GetComponent<Camera>();
  // The message gives a position on the screen, and the interface camera turns it into the place
  // where the flight starts.
  const Vec3 start = ui->ScreenToWorldPoint(screen);
  EXPECT_THAT(gem->GetNode().Position(), IsNear(start));

  // The flight ends between 2.4 and 2.6 seconds. Until then the diamonds are on their way and not
  // yet in the saved data.
  RunFor(2.4);
  EXPECT_EQ(Diamonds(), before);
  EXPECT_EQ(drops->Items().size(), 1U);
  RunFor(0.2);
  EXPECT_EQ(Diamonds(), before + 4);
  EXPECT_TRUE(drops->Items().empty());
  // The view is switched off and not destroyed, so the handle is still good for the checks that
  // follow.
  EXPECT_FALSE(gem->GetNode().IsActive());
  // It flew in its own depth, and the burst stands in front of the counter.
  EXPECT_THAT(gem->GetNode().Position(), IsNear(Vec3(98, 8, start.z)));
  const Handle<Node> burst = Service<Scene>().Find("Drops/P_Effect_ExpBall_Blast02");
  ASSERT_TRUE(burst);
  EXPECT_TRUE(burst->IsActive());
  EXPECT_THAT(burst->Position(), IsNear(Vec3(98, 8, -200)));
}

TEST_F(DropManagerTest, AViewThatHasLandedIsReusedForTheNextDrop) {
  const int gold = ItemOf(ItemType::Gold).id;
  Die(gold);
  const Handle<ItemItem> coin = drops->Items()[0];
  RunFor(3);
  ASSERT_TRUE(drops->Items().empty());
  Die(gold);
  ASSERT_EQ(drops->Items().size(), 1U);
  // The same handle comes back, so no second view was made, and it must be switched on again
  // because landing had switched it off.
  EXPECT_EQ(drops->Items()[0], coin);
  EXPECT_TRUE(coin->GetNode().IsActive());
}

}  // namespace
}  // namespace orehold
