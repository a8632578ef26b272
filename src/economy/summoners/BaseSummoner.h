#pragma once

#include <string>
#include <vector>

#include "data/config/MinerData.h"
#include "economy/miners/ActionConfig.h"

namespace orehold {

class Miner;
class ProduceLine;
class SpriteRenderer;
struct SummonerCfg;

/// Raises a line's miners, runs them, and pays the player for their work. It owns the steps that its miners loop
/// through.
class BaseSummoner : public Component {
 public:
  static void Describe(TypeBuilder<BaseSummoner>& type);

  // From the line.
  virtual void Init(int line, Handle<ProduceLine> owner);
  virtual void Begin(const SummonerCfg& levelCfg, int level);
  /// Gives the living miners the line's present speeds.
  virtual void UpdateProperty(const SummonerCfg& levelCfg, int level);
  /// Once a frame while the line runs.
  virtual void Running();
  /// Returns the miners and the speed-up effect to their pools.
  virtual void Clear();

  // From the miners and their steps.
  virtual void OnAddOre(Miner& miner);
  void AddGold(Miner& miner);
  void AddGold(Miner& miner, Handle<Node> pos);
  void AddTalk(Miner& miner, Handle<Node> pos);

  /// Set while a miner of the line works.
  bool Digging = false;
  ActionConfig& MinreCfg() { return minreCfg; }
  const std::vector<Handle<Miner>>& Miners() const { return miners; }
  int LineID() const { return lineID; }
  bool IsVisible() const { return isVisible; }
  Handle<ProduceLine> Line() const { return produceLine; }

  /// Puts a new summoner's figure of `cfg.res` in place of its first child.
  void CreateSummoner(Handle<Node> root);

 protected:
  /// Absent when the line's steps are faulty, which is logged once for each opening of the line.
  Handle<Miner> AddMiner(orehold::MinerData data, Handle<Node> root);
  void RemoveMiner(Handle<Miner> miner);
  void TurboDiaplay(bool diaplay);
  void ShowHideGroup(bool active);

  Handle<SpriteRenderer> background;
  Handle<Node> turbo;
  Handle<Node> goldEffect;
  std::string goldPath = "Prefabs/machine/P_Effect_LineGlod_01";
  ActionConfig minreCfg;
  std::vector<Handle<Node>> hideGroup;

  int lineID = 0;
  bool isVisible = false;
  int summonerlevel = 0;
  const SummonerCfg* cfg = nullptr;
  Handle<ProduceLine> produceLine;
  Handle<Node> turboEffect;
  std::vector<Handle<Miner>> miners;
  /// Returns a miner's node to the pool, with any bubble that hangs on it.
  void Recycle(Miner& miner);
  /// The bubbles that hang on miners, kept upright when their miner turns.
  std::vector<Handle<Node>> bubbles;
  /// Set by a failed miner, until the line opens again.
  bool faulty = false;
};

}  // namespace orehold
