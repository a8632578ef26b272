#include "battle/castle/Battlefield.h"
#include "data/save/PlayerData.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

// Each of these began from a save that random play or a damaged save reached.

TEST(Robustness, TheStoryMonsterMayWalkUpToTheRuinsOfAFallenCastle) {
  Playthrough game(SaveWith().Int("key_story", 0).Int("key_player_state", -1).Int("key_revive_level", 0));
  game.Wait(30);
  EXPECT_EQ(PlayerData::Instance().GetPlayerState(), -1);
}

}  // namespace
}  // namespace orehold
