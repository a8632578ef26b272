/*
 * Takes one shaft through its states and computes what it earns. Init leaves it closed, WaitLock
 * offers it for unlocking or revival, Run and Revive open it, and Dead and Reborn close it.
 * LoadLevel sets the level, `cfg` and `minerData` together; an unset `cfg` marks a shaft whose
 * level was not loaded yet, which several methods test. Money, saved levels and unlock progress
 * live in PlayerData, and the band `fetter` hears of starts, stops and upgrades.
 */
#include "economy/lines/ProduceLine.h"

#include <cmath>
#include <stdexcept>

#include "data/config/GameDataHelp.h"
#include "data/enums/TaskType.h"
#include "data/save/PlayerData.h"
#include "economy/lines/FetterLine.h"
#include "economy/lines/ProduceLineUI.h"
#include "economy/modifiers/MagicProperty.h"
#include "economy/summoners/BaseSummoner.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

constexpr int kNoReviveLine = 1000;
constexpr float kCarryWalk = 8;
constexpr float kHaulWalk = 14;

/// The two looks that all lines share.
struct LineLooks {
  Handle<Material> gray;
  Handle<Material> original;
  // A flag of its own, so that even an unset material counts as known and is not taken again.
  bool originalKnown = false;
};

LineLooks& Looks() { return Service<LineLooks>(); }

}  // namespace

OREHOLD_TYPE(BaseLine, Component);
OREHOLD_TYPE(ProduceLine, BaseLine);

void ProduceLine::Describe(TypeBuilder<ProduceLine>& type) {
  type.Field("lockOre", &ProduceLine::lockOre)
      .Field("background", &ProduceLine::background)
      .Field("summoner", &ProduceLine::summoner)
      .Field("lineUI", &ProduceLine::lineUI);
}

Handle<Material> ProduceLine::GrayMaterial() {
  LineLooks& looks = Looks();
  if (!looks.gray) looks.gray = Resources::Load<Material>("Material/produceLineGray");
  return looks.gray;
}

void ProduceLine::SetLineID(int id) {
  lineID = id;
  // The steps of ten leave room for the bands: shaft 3 gets 30, a band below it 31 and shaft 4
  // gets 40.
  index = id * 10;
}

float ProduceLine::Hight() const {
  if (!background) return 0;
  return background->DrawnSize().y * background->GetNode().WorldScale().y;
}

void ProduceLine::Init() {
  LineLooks& looks = Looks();
  // The first shaft to get here supplies the normal look for all of them. It must be taken before
  // the gray material is set further down, or OpenLine would later restore gray.
  if (!looks.originalKnown) {
    looks.original = background->material;
    looks.originalKnown = true;
  }
  SetEnabled(false);
  curState = State::Stop;
  lineUI->Init(this, lineID);
  lockOre->GetNode().SetActive(true);
  background->material = GrayMaterial();
  summonerlevel = 1;
  summonerMaxlevel = GameDataHelp::Instance().GetLineMaxLevel(lineID);
  summoner->Init(lineID, this);
}

void ProduceLine::LoadLevel(int level) {
  summonerlevel = level;
  cfg = GameDataHelp::Instance().GetSummonerConfig(lineID, level);
  minerData = GameDataHelp::Instance().GetSummonerMinerData(lineID, level);
}

void ProduceLine::Run() {
  // The state is set first because the band, told at the end, reads it from its deepest shaft. The
  // level must be loaded before OpenLine, which dereferences `cfg`.
  curState = State::Run;
  LoadLevel(PlayerData::Instance().GetSummonerLevel(lineID));
  OpenLine();
  WatchLevels(false);
  fetter->OnLineRun();
}

void ProduceLine::WaitLock() {
  // The shaft right after the last revived one is offered for revival: a stored 4 offers shaft 5.
  // Any other shaft waits to be unlocked and listens for the level messages.
  if (PlayerData::Instance().GetReviveLine() + 1 == lineID) {
    curState = State::WaitRevive;
  } else {
    curState = State::Unlock;
    WatchLevels(true);
  }
  lineUI->Hide(false);
  lineUI->SetUnlockState(curState);
}

void ProduceLine::Revive() {
  PlayerData& player = PlayerData::Instance();
  // A line offered for a revive straight after a start has never loaded its level.
  if (!cfg) LoadLevel(player.GetSummonerLevel(lineID));
  player.SetReviveLine(lineID);
  OpenLine();
  fetter->OnLineRun();
  // Storing this shaft offers the next one for revival. If 6 is the highest unlocked, reviving 5
  // leaves 6 on offer, while reviving 6 finds 6 < 7 and ends the chain.
  if (player.GetHighestUnlockLevel() < lineID + 1) player.SetReviveLine(kNoReviveLine);
  SendMsg(MsgType::ReviveLine);
}

void ProduceLine::Dead() {
  curState = State::Stop;
  CloseLine();
  fetter->OnLineStop();
  WatchLevels(false);
}

void ProduceLine::Reborn() {
  curState = State::Stop;
  CloseLine();
  WatchLevels(false);
  fetter->OnLineStop();
  // Only the save goes back to level 1 here; the loaded level and `cfg` stay as they were until
  // Run loads them anew.
  PlayerData::Instance().SetSummonerLevel(lineID, 1);
}

void ProduceLine::OpenLine() {
  background->material = Looks().original;
  lineUI->Hide(false);
  lineUI->SetUnlockState(curState);
  lockOre->GetNode().SetActive(false);
  summoner->Begin(*cfg, summonerlevel);
  SetEnabled(true);
}

void ProduceLine::CloseLine() {
  // Disabling comes first, which stops Update and drops the buff messages before the summoner is
  // cleared.
  SetEnabled(false);
  summoner->Clear();
  lineUI->Hide(true);
  lockOre->GetNode().SetActive(true);
  background->material = GrayMaterial();
}

void ProduceLine::OnEnable() {
  Observe(this)
      .On(MsgType::LineBuffChange, &ProduceLine::OnProduceLineBuffChange)
      .On(MsgType::MagicPropertyChange, &ProduceLine::OnProduceLineBuffChange);
}

void ProduceLine::OnDisable() {
  MsgCenter& bus = MsgCenter::Instance();
  // The two messages are removed one by one, so that the level messages from WatchLevels stay. A
  // shaft that waits to be unlocked is disabled and still needs those.
  bus.RemoveObserver(MsgType::LineBuffChange, Bind(this, &ProduceLine::OnProduceLineBuffChange));
  bus.RemoveObserver(MsgType::MagicPropertyChange, Bind(this, &ProduceLine::OnProduceLineBuffChange));
}

void ProduceLine::Update() {
  if (cfg) summoner->Running();
}

void ProduceLine::OnProduceLineBuffChange() {
  if (!cfg) return;
  lineUI->RefreshProduceInfo();
  summoner->UpdateProperty(*cfg, summonerlevel);
}

void ProduceLine::OnPlayerUpgrade() { lineUI->UnlockStateCheck(); }

void ProduceLine::OnBattleUpgrade() { lineUI->UnlockStateCheck(); }

void ProduceLine::WatchLevels(bool watch) {
  MsgCenter& bus = MsgCenter::Instance();
  // Removing before adding keeps a single subscription however often watching is switched on.
  bus.RemoveObserver(MsgType::PlayerUpgrade, Bind(this, &ProduceLine::OnPlayerUpgrade));
  bus.RemoveObserver(MsgType::BattlefieldUpgrade, Bind(this, &ProduceLine::OnBattleUpgrade));
  if (!watch) return;
  Observe(this)
      .On(MsgType::PlayerUpgrade, &ProduceLine::OnPlayerUpgrade)
      .On(MsgType::BattlefieldUpgrade, &ProduceLine::OnBattleUpgrade);
}

const SummonerCfg& ProduceLine::SummonerCfg() const {
  if (!cfg) throw std::logic_error("第" + std::to_string(lineID) + "层还没有开过");
  return *cfg;
}

double ProduceLine::MinerOutput() const {
  // The bonuses are summed into one factor and do not compound. Two bonuses of 0.25 make 1.5, so
  // an output of 15 becomes 22.5 and is rounded up to 23.
  const float bonus = 1 + MagicProperty::RebornGoldTurbo() + MagicProperty::BuffDoudleGold() + FetterMineTurbo;
  return std::ceil(minerData.output * static_cast<double>(bonus));
}

float ProduceLine::MinerMoveSpeed() const {
  return minerData.speed * (1 + MagicProperty::BuffTurbo() + MagicProperty::MinerTurbo());
}

float ProduceLine::MinerWorkSpeed() const {
  // Despite the name this is a time, so the bonus divides it: 4 with bonuses of 1 in all gives 2,
  // which means faster work.
  return minerData.workSpeed / (1 + MagicProperty::BuffTurbo() + MagicProperty::MinerTurbo());
}

double ProduceLine::GetLineOutput() const {
  float cycle = MinerWorkSpeed();
  // Miners with a life of 1 have no walk in their cycle. With a life of 2, a work time of 4 and a
  // move speed of 2, a cycle is 4 + 8/2 = 8; an output of 40 then makes 5 a second for each miner,
  // and 15 for a maxNum of 3.
  if (minerData.life != 1) cycle += (minerData.life == 2 ? kCarryWalk : kHaulWalk) / MinerMoveSpeed();
  return MinerOutput() / static_cast<double>(cycle) * SummonerCfg().maxNum;
}

// The type selects the one payment that is checked. The player level and the battlefield level are
// required whichever it is, and an unlisted type is refused.
bool ProduceLine::CanUnlockLine(HandleType type) const {
  const ProduceLineCfg& line = GameDataHelp::Instance().GetLineConfig(lineID);
  PlayerData& player = PlayerData::Instance();
  const bool levelOk = player.GetPlayerLevel() >= line.unlockLV;
  bool paid = false;
  switch (type) {
    case HandleType::Gold:
      paid = line.unlockGold <= player.GetGold2();
      break;
    case HandleType::Diamond:
      paid = player.GetDiamond() >= line.unlockDiamod;
      break;
    case HandleType::AD:
      paid = player.GetLineUnlockAdTimes() >= line.unlockAd;
      break;
    default:
      return false;
  }
  return levelOk && paid && player.GetBattlefieldLevel() >= line.unlockBattleLV;
}

// Nothing is checked here, so the caller must have asked CanUnlockLine with the same type. The
// shaft is not opened either: that is left to Run, and this only records, charges and announces
// the unlock.
void ProduceLine::UnlockLine(HandleType type) {
  const ProduceLineCfg& line = GameDataHelp::Instance().GetLineConfig(lineID);
  PlayerData& player = PlayerData::Instance();
  player.SetHighestUnlockLevel(lineID, false);
  switch (type) {
    case HandleType::Gold:
      player.AddGold(-line.unlockGold);
      SendMsg(MsgType::GoldChange);
      break;
    case HandleType::Diamond:
      player.AddDiamond(-line.unlockDiamod);
      SendMsg(MsgType::DiamondChange);
      break;
    case HandleType::AD:
      // Subtracting the whole count sets it to zero, so videos beyond the required number do not
      // carry over to the next shaft.
      player.AddLineUnlockAdTimes(-player.GetLineUnlockAdTimes());
      break;
  }
  WatchLevels(false);
  SendMsg(MsgType::UnlockLine, {lineID});
  SendMsg(MsgType::TaskEvent, {TaskType::UpMine});
  SendMsg(MsgType::TaskEvent, {TaskType::UnlockMine});
  Analytics::VantorEvent(Analytics::EventType::game_unlock_mine, lineID);
}

bool ProduceLine::CanUpgradeLine(HandleType type) const {
  if (summonerlevel >= GameDataHelp::Instance().GetLineMaxLevel(lineID) || !cfg) return false;
  PlayerData& player = PlayerData::Instance();
  // An upgradeLine of 0 or less sets no condition. The AD type is answered after this test, so a
  // video replaces the price but neither this condition nor the level limit.
  if (cfg->upgradeLine > 0 && player.GetHighestUnlockLevel() < cfg->upgradeLine) return false;
  if (type == HandleType::AD) return true;
  if (cfg->upgradeGold > 0) return cfg->upgradeGold <= player.GetGold2();
  if (cfg->upgradeDiamod > 0) return player.GetDiamond() >= cfg->upgradeDiamod;
  return false;
}

void ProduceLine::UpgradeLine(HandleType /*type*/) {
  if (summonerlevel >= GameDataHelp::Instance().GetLineMaxLevel(lineID) || !cfg) return;
  PlayerData& player = PlayerData::Instance();
  // The price belongs to the level being left, so it must be read and charged before LoadLevel
  // replaces `cfg`.
  const orehold::SummonerCfg& leaving = *cfg;
  player.SetSummonerLevel(lineID, summonerlevel + 1);
  if (leaving.upgradeGold > 0) {
    player.AddGold(-leaving.upgradeGold);
    SendMsg(MsgType::GoldChange);
  }
  if (leaving.upgradeDiamod > 0) {
    player.AddDiamond(-leaving.upgradeDiamod);
    SendMsg(MsgType::DiamondChange);
  }
  // The new level has to be in place before the band is told, because OnLineUpgrade compares the
  // levels of its shafts. The displays and the summoner below also work from the new data.
  LoadLevel(summonerlevel + 1);
  fetter->OnLineUpgrade();
  lineUI->RefreshUpgradeInfo(summonerlevel);
  lineUI->RefreshProduceInfo();
  summoner->UpdateProperty(*cfg, summonerlevel);
  SendMsg(MsgType::SummonerUpgrade, {lineID});
  SendMsg(MsgType::TaskEvent, {TaskType::UpMine, 1});
}

}  // namespace orehold
