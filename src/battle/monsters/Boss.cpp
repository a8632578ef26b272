#include "battle/monsters/Boss.h"

#include "battle/waves/CreatureManager.h"
#include "data/enums/TaskType.h"
#include "data/save/PlayerData.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {
namespace {

/// A boss leaves one chest, which a video may double.
constexpr int kChests = 1;

}  // namespace

OREHOLD_TYPE(Boss, Monster);

void Boss::Init(int hp, int atk, float speed, const std::vector<int>& skillIDs, int earned) {
  Monster::Init(hp, atk, speed, skillIDs, earned);
  if (!audio) audio = GetNode().GetComponentInChildren<AudioSource>(Include::Inactive);
}

void Boss::OnDie() {
  // The cry outlasts the figure, whose sources fall silent when its pool takes it back.
  if (audio && audio->clip) AudioManager::Instance().PlayOneShot(audio->clip);
  // The chest is that of the challenge just won, so it is read before the next one opens.
  const int chest = CreatureManager::Instance().GetBossDrop();
  PlayerData& player = PlayerData::Instance();
  player.SetChallengeBossLevel(player.GetChallengeBossLevel() + 1);
  ReportDeath(chest, kChests, true);
  SendMsg(MsgType::TaskEvent, {TaskType::KillBoss});
}

}  // namespace orehold
