#pragma once

#include "data/config/MinerData.h"
#include "economy/lines/BaseLine.h"

namespace orehold {

class BaseSummoner;
class FetterLine;
class Material;
class ProduceLineUI;
class SpriteRenderer;
struct SummonerCfg;

/// One shaft of the mine: its level, what it costs and what it earns. It is enabled while it is open.
class ProduceLine : public BaseLine {
 public:
  enum class State { Stop, Run, WaitRevive, Unlock };
  /// How the player pays.
  enum class HandleType { Gold, Diamond, AD };

  static void Describe(TypeBuilder<ProduceLine>& type);
  static Handle<Material> GrayMaterial();

  void SetLineID(int id);
  void SetFetterLine(Handle<FetterLine> band) { fetter = band; }
  void Init() override;
  float Hight() const override;

  // The world moves it between its states.
  void Run();
  /// Offers it to the player, to be unlocked or revived.
  void WaitLock();
  void Dead();
  void Reborn();

  // The player's moves. They pay without asking again whether they may.
  bool CanUnlockLine(HandleType type) const;
  /// The world starts the line in its next frame.
  void UnlockLine(HandleType type);
  bool CanUpgradeLine(HandleType type) const;
  void UpgradeLine(HandleType type);
  void Revive();

  /// The gold of one payout.
  double MinerOutput() const;
  float MinerMoveSpeed() const;
  /// The seconds of one work step.
  float MinerWorkSpeed() const;
  /// An estimate of its gold a second, for a line that has been opened.
  double GetLineOutput() const;

  int LineID() const { return lineID; }
  int Summonerlevel() const { return summonerlevel; }
  State CurState() const { return curState; }
  /// The record of its level. Throws for a line that has never been opened.
  const orehold::SummonerCfg& SummonerCfg() const;
  const orehold::MinerData& MinerData() const { return minerData; }
  Handle<BaseSummoner> Summoner() const { return summoner; }

  /// The share of extra gold that its fetter line grants.
  float FetterMineTurbo = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnProduceLineBuffChange();
  void OnPlayerUpgrade();
  void OnBattleUpgrade();

  void LoadLevel(int level);
  void OpenLine();
  void CloseLine();
  void WatchLevels(bool watch);

  Handle<SpriteRenderer> lockOre;
  Handle<SpriteRenderer> background;
  Handle<BaseSummoner> summoner;
  Handle<ProduceLineUI> lineUI;
  int lineID = 0;
  State curState = State::Stop;
  Handle<FetterLine> fetter;
  int summonerlevel = 1;
  int summonerMaxlevel = 0;
  const orehold::SummonerCfg* cfg = nullptr;
  orehold::MinerData minerData;
};

}  // namespace orehold
