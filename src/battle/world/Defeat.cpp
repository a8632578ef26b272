// How a run is broken off and begun again: the castle's fall, the two revives and the reborn.
#include "battle/castle/Battlefield.h"
#include "battle/waves/CreatureManager.h"
#include "battle/world/GameWorld.h"
#include "battle/world/InputControl.h"
#include "data/config/GameOtherConfig.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "economy/lines/FetterLine.h"
#include "economy/lines/ProduceLine.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

// LinesAllowed takes the smaller of this and the unlock level, so in a mine of up to 1000 lines it
// sets no limit.
constexpr int kNoReviveLine = 1000;
constexpr double kRebornGold = 1000;
constexpr int kCheckpointsLost = 20;
constexpr int kBossLevelsLost = 3;

}  // namespace

// The state of -1 is also the latch that keeps OnUpdate from starting a second death sequence
// while the castle lies fallen. It is read again in InitWorld, which then holds the lines back.
void GameWorld::RecordDefeat() {
  PlayerData& save = PlayerData::Instance();
  save.SetPlayerState(-1);
  save.AddPlayerDeadTimes();
}

Sequence GameWorld::DeathSequence() {
  PlayerData& save = PlayerData::Instance();
  UIManager::Instance().HideAllExcept({"HUDPanel", "GuidePanel"});
  Analytics::DeathEvent(save.GetRebornTimes(), save.GetPlayerLevel(), save.GetBattlefieldLevel(),
                        save.GetHighestUnlockLevel(), save.GetMonsterGroup(), save.GetDiamond());
  const int last = std::min(curUnlockLevel + 1, LineCount());
  for (int id = 1; id <= last; ++id) Line(id)->Dead();
  CreatureManager& creatures = CreatureManager::Instance();
  // Without this, new groups would keep coming and the wait below for an empty field might not
  // end.
  creatures.Pause();

  co_await WaitSeconds{GameOtherConfig::Instance().castleDeadChangeInterval};
  creatures.MonsterWin();

  // Heroes stay on the field, and one placed meanwhile must not hold the revive back for ever.
  while (creatures.MonsterCount() + creatures.BossCount() > 0) co_await NextFrame{};
  if (!IsReborning) SendMsg(MsgType::DeadComplete);
  co_await NextFrame{};

  // Forgets the finished sequence, so that a later Reborn does not try to stop it.
  deathSequence = {};
  InputControl::Instance().Top();
  Analytics::VantorEvent(Analytics::EventType::game_over);
}

// The first argument tells how the revive was earned. By video only the hero use list is reset;
// otherwise the player pays in gold and progress.
void GameWorld::OnRevive(MsgType, const Args& args) {
  const bool byVideo = args.Get<bool>(0);
  if (byVideo) {
    PlayerData::Instance().ResetHeroUseList();
  } else {
    PayForFreeRevive();
  }
  Revive();
  ShowCheckpointBar();
}

// Takes half of the gold and sets progress back, with 1 as the floor: checkpoint 35 becomes 15 and
// 12 becomes 1, boss level 5 becomes 2. The highest line is lost and its summoner returns to level
// 1, unless it is the only one. A revive line of 0 also keeps every line from starting until it is
// raised.
void GameWorld::PayForFreeRevive() {
  PlayerData& save = PlayerData::Instance();
  save.SetReviveLine(0);
  save.AddGold(-save.GetGold2() * 0.5);
  save.SetBattlefieldLevel(std::max(1, save.GetBattlefieldLevel() - 1));
  save.SetCheckpoint(std::max(1, save.GetCheckpoint() - kCheckpointsLost));
  save.SetChallengeBossLevel(std::max(1, save.GetChallengeBossLevel() - kBossLevelsLost));
  if (const int highest = save.GetHighestUnlockLevel(); highest > 1) {
    save.SetSummonerLevel(highest, 1);
    save.SetHighestUnlockLevel(highest - 1, true);
  }
  // Read before the list is reset below, since these are the heroes whose hit points go to 0.
  // Entries of 0 are skipped.
  for (const int id : save.LoadHeroUseList()) {
    if (id != 0) HeroDataManager::Instance().SetHeroHP(id, 0);
  }
  save.ResetHeroUseList();
  SendMsg(MsgType::GoldChange);
}

void GameWorld::Revive() {
  PlayerData::Instance().SetPlayerState(0);
  // From 0, StartDueLines starts the allowed lines afresh, and with the first of them it calls
  // CreatureManager::Play, which is how the waves resume.
  curUnlockLevel = 0;
  if (!produceLines.empty()) produceLines.front()->WaitLock();
  if (battlefield) battlefield->Revive();
  for (const Handle<FetterLine> band : fetterLines) band->OnRevive();
}

void GameWorld::Reborn() {
  // A sequence still waiting would otherwise wake in the new run and send its monsters home.
  if (deathSequence) {
    StopSequence(deathSequence);
    deathSequence = {};
  }
  InputControl::Instance().Top();
  if (battlefield) battlefield->Reborn();
  CreatureManager& creatures = CreatureManager::Instance();
  creatures.Reborn();

  PlayerData& save = PlayerData::Instance();
  const int last = std::min(LineCount(), save.GetHighestUnlockLevel() + 1);
  for (int id = 1; id <= last; ++id) Line(id)->Reborn();
  save.ResetHeroUseList();
  save.SetHighestUnlockLevel(0, true);
  save.SetPlayerLevel(1);
  save.SetReviveLine(kNoReviveLine);
  save.AddPlayerExp(0, true);
  save.SetPlayerState(0);
  // Set outright: taking a balance away as a double leaves a remainder once it is too large to hold exactly.
  save.SetGold(kRebornGold);
  save.AddRebornTimes(1);
  save.SetCheckpoint(1);
  save.SetMonsterGroup(1);
  save.SetChallengeBossLevel(1);

  IsReborning = false;
  curUnlockLevel = 0;
  if (!produceLines.empty()) produceLines.front()->WaitLock();
  if (battlefield) battlefield->Play();
  // Comes after the save is rewritten, because Play reads the checkpoint and the number of
  // rebirths from it.
  creatures.Play();
  AnnounceHP();
}

}  // namespace orehold
