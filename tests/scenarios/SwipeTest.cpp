#include "battle/monsters/Monster.h"
#include "battle/waves/CreatureManager.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

/// The first monster in sight that can be struck, as the screen shows it.
std::optional<ScreenView::Figure> MonsterInReach() {
  for (int k = 0; const Handle<Monster> monster = CreatureManager::Instance().FindMonster(k); ++k) {
    if (!monster->CanBeAttacked()) continue;
    for (const ScreenView::Figure& figure : ScreenView::Capture().creatures)
      if (figure.className == "Monster" && figure.hp == monster->HP()) return figure;
  }
  return std::nullopt;
}

TEST(Swipe, StrikesTheMonstersThatTheFingerCrossesAndNothingElse) {
  // No hero stands on the castle, so that only the finger strikes.
  Playthrough game(SaveWith().Lines(1));
  const Heard dead(MsgType::MonsterDead);
  std::optional<ScreenView::Figure> target;
  game.RunUntil([&] { return (target = MonsterInReach()).has_value(); }, "a monster in reach", 60);

  // A swipe through empty sky leaves everyone as they were.
  const int before = target->hp;
  game.Drag({target->at.x, 140}, {target->at.x + 30, 150}, 0.2);
  ASSERT_TRUE((target = MonsterInReach()).has_value());
  EXPECT_EQ(target->hp, before);

  // Up and down through the monster until it falls.
  game.RunUntil(
      [&] {
        const std::optional<ScreenView::Figure> now = MonsterInReach();
        if (dead.count > 0 || !now) return dead.count > 0;
        game.Drag({now->at.x - 20, now->at.y - 60}, {now->at.x + 20, now->at.y + 40}, 0.15);

        return false;
      },
      "the monster to fall", 20);
  EXPECT_EQ(dead.count, 1);
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
