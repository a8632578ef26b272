#pragma once

#include "economy/summoners/BaseSummoner.h"
#include "engine/core/Callback.h"

namespace orehold {

class SkeletonAnimation;
class TrackEntry;

/// Raises a miner every `cd` seconds until the level's number stand.
class CommonSummoner : public BaseSummoner {
 public:
  static void Describe(TypeBuilder<CommonSummoner>& type);

  void Begin(const SummonerCfg& levelCfg, int level) override;
  void Running() override;

 protected:
  void CreateMiner();

 private:
  float nextCreateTime = 0;
  std::vector<Handle<Node>> bornPos;
  /// Miner templates that take turns in place of the level's own.
  std::vector<std::string> skins;
};

/// A summoner whose figure strikes the ore while a miner works.
class MidasTouchSummoner : public CommonSummoner {
 public:
  static void Describe(TypeBuilder<MidasTouchSummoner>& type);

  /// Stretches one strike over a little more than `time`.
  void PlayAnimation(float time);

 private:
  void End(TrackEntry& entry);

  Handle<SkeletonAnimation> ani;
  Handle<Node> effectNode;
  std::string effectPath;
  Handle<TrackEntry> strike;
  Callback<TrackEntry&> listener;
};

/// A summoner whose figure tends a fire, over and over while the line is in view.
class BBQSummoner : public CommonSummoner {
 public:
  static void Describe(TypeBuilder<BBQSummoner>& type);

  void Begin(const SummonerCfg& levelCfg, int level) override;
  void Running() override;

 private:
  void Complete(TrackEntry& entry);

  Handle<SkeletonAnimation> ani;
  float interval = 0.5f;
  Handle<Node> effectNode;
  std::string effectPath;
  float effectLife = 4;
  bool fire = false;
  float t = 0;
  Handle<TrackEntry> toss;
  Callback<TrackEntry&> listener;
};

}  // namespace orehold
