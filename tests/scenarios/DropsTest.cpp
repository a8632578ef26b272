/*
 * Plays battles through a scripted game and checks what is left on the road. One test fells a boss
 * by its real path, from the challenge button to the blow, and another calls the drop manager
 * directly and closes the game in between. Both compare the diamond balance before and after the
 * chest's tap with the contents listed in its configuration. The last test follows drops that need
 * no tap and checks that each one ends its flight at its own counter on the main screen.
 */
#include <limits>
#include <map>
#include <set>

#include "battle/drops/DropManager.h"
#include "battle/monsters/Boss.h"
#include "battle/monsters/Monster.h"
#include "battle/waves/CreatureManager.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "foundation/panels/UIManager.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

// The largest int, so a single blow outweighs any health counted in an int and no test has to know
// a monster's strength.
constexpr int kDeadly = std::numeric_limits<int>::max();

/// The diamonds among a chest's contents.
int DiamondsIn(int chest) {
  const GameDataHelp& data = GameDataHelp::Instance();
  const std::vector<int>& values = data.GetItemConfig(chest).values;
  int diamonds = 0;
  // The values are a flat list of item and amount in turn: {a, 5, b, 10} adds 5 if a is a diamond
  // item and 10 if b is. Comparing k + 1 with the size skips an item left without an amount and
  // also holds for an empty list, where size() - 1 would wrap around.
  for (std::size_t k = 0; k + 1 < values.size(); k += 2)
    if (data.GetItemConfig(values[k]).type == ItemType::Diamond) diamonds += values[k + 1];
  return diamonds;
}

TEST(Drops, ABeatenBossLeavesItsChestOnTheRoadUntilATapOpensItOnce) {
  Playthrough game(SaveWith().Lines(1).Checkpoint(5));
  const int chest = CreatureManager::Instance().GetBossDrop();
  ASSERT_GT(chest, 0);
  game.Tap("PassPanel.ChallengeBoss");
  game.Tap("BossInfoPanel.OnChallengeBoss");
  // It is struck down as soon as it walks into reach.
  game.RunUntil(
      [] {
        // Walks the monsters by index until FindMonster gives an empty handle. The cast leaves the
        // handle empty for anything but a boss, so ordinary monsters are passed over, and
        // returning right after the blow ends the wait with one hit.
        for (int k = 0; const Handle<Monster> monster = CreatureManager::Instance().FindMonster(k); ++k) {
          if (const Handle<Boss> boss = monster.As<Boss>(); boss && boss->CanBeAttacked()) {
            boss->OnInjured(kDeadly, 0);
            return true;
          }
        }
        return false;
      },
      "the boss in reach", 60);
  const DropManager& drops = game.Find<DropManager>();
  game.RunUntil([&] { return !drops.Items().empty(); }, "the chest", 5);
  ASSERT_EQ(drops.Items().size(), 1U);
  EXPECT_EQ(drops.Items()[0]->Type(), ItemType::Chest);

  // Read once the chest is already lying there, so the difference checked after the tap is the
  // chest's alone. The same number first shows that twenty seconds of waiting pay nothing.
  const int diamonds = PlayerData::Instance().GetDiamond();
  game.Wait(20);
  EXPECT_EQ(drops.Items().size(), 1U) << "a chest waits for its tap";
  EXPECT_EQ(PlayerData::Instance().GetDiamond(), diamonds);
  game.Tap("ItemItem.GetChestItem");
  game.RunUntilShowing("GetPanel", 3);
  EXPECT_EQ(PlayerData::Instance().GetDiamond(), diamonds + DiamondsIn(chest));
  // The chest has to leave both the manager's list and the screen; with no control left, a second
  // tap has nothing to open.
  EXPECT_TRUE(drops.Items().empty());
  EXPECT_FALSE(game.FindControl("ItemItem.GetChestItem"));
  // A boss's chest may be had twice over for a video.
  EXPECT_TRUE(game.FindControl("video_BossDropped"));
  ForgiveMissingPanels(game);
}

TEST(Drops, AChestLeftOnTheRoadIsStillThereAfterARestart) {
  Playthrough game(SaveWith().Lines(1).Checkpoint(5));
  const int chest = CreatureManager::Instance().GetBossDrop();
  // A pointer and not a reference, because the manager is looked up again after the restart and a
  // reference could not be turned to the new one.
  DropManager* drops = &game.Find<DropManager>();
  drops->DropItem(chest, 1, true, {});
  game.Wait(4);
  game.Restart();
  drops = &game.Find<DropManager>();
  ASSERT_EQ(drops->Items().size(), 1U) << "the boss's chest is not lost with the game closed";
  EXPECT_EQ(drops->Items()[0]->Type(), ItemType::Chest);

  const int diamonds = PlayerData::Instance().GetDiamond();
  game.Tap("ItemItem.GetChestItem");
  game.RunUntilShowing("GetPanel", 3);
  EXPECT_EQ(PlayerData::Instance().GetDiamond(), diamonds + DiamondsIn(chest));
  EXPECT_TRUE(game.FindControl("video_BossDropped")) << "it may still be doubled";
  // The second restart shows that the opening was saved too. Without that, the chest would come
  // back and pay again.
  game.Restart();
  EXPECT_TRUE(game.Find<DropManager>().Items().empty()) << "an opened chest does not come back";
  ForgiveMissingPanels(game);
}

TEST(Drops, CoinsDiamondsAndFragmentsLandOnWhatTheyAddTo) {
  Playthrough game(SaveWith().Lines(1));
  const DropManager& drops = game.Find<DropManager>();
  const Node& hud = UIManager::Instance().FindUI("HUDPanel")->GetNode();
  const std::map<ItemType, Handle<Node>> counters{{ItemType::Gold, hud.Find("Top/Gold/Icon")},
                                                  {ItemType::Diamond, hud.Find("Top/Diamond/Icon")},
                                                  {ItemType::HeroDebris, hud.Find("Buttons/Heroes")}};
  // A type that lands twice adds nothing to the set, so the loop goes on until gold, diamonds and
  // fragments have each been seen, however many drops that takes.
  std::set<ItemType> landed;
  PlayerData& save = PlayerData::Instance();
  while (landed.size() < counters.size()) {
    // Monsters in reach are struck down one at a time until one of them leaves something.
    game.RunUntil(
        [&] {
          for (int k = 0; const Handle<Monster> monster = CreatureManager::Instance().FindMonster(k); ++k) {
            // The list is asked again before each blow, so as soon as something lies on the road
            // the remaining monsters are spared.
            if (drops.Items().empty() && monster->CanBeAttacked()) monster->OnInjured(kDeadly, 0);
          }
          return !drops.Items().empty();
        },
        "a drop", 600);
    // The handle is copied out of the list, since the item is still asked for its node after it
    // has landed, when the list may have changed.
    const Handle<ItemItem> item = drops.Items()[0];
    const ItemType type = item->Type();
    const int diamonds = save.GetDiamond();
    game.Wait(2.2);
    EXPECT_EQ(save.GetDiamond(), diamonds) << "on its way";
    // Together with the wait above, this pins the landing between 2.2 and 2.7 seconds after the
    // drop was noticed. Diamonds may not be paid before the first of these times.
    game.RunUntil([&] { return !item->GetNode().IsActive(); }, "its landing", 0.5);
    if (type == ItemType::Diamond) {
      EXPECT_GT(save.GetDiamond(), diamonds);
    }
    // Both positions are cut down to x and y, so a difference in depth does not count. A drop of a
    // type outside the map would make at() throw.
    const Vec2 target(counters.at(type)->Position());
    EXPECT_LT(glm::distance(Vec2(item->GetNode().Position()), target), 0.05f) << static_cast<int>(type);
    landed.insert(type);
  }
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
