#pragma once

#include "economy/miners/BaseAction.h"
#include "engine/core/Callback.h"

namespace orehold {

class TrackEntry;

/// Steps onto a node's place and turn.
class SetPosition : public BaseAction {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Run() override;

 private:
  Handle<Node> target;
};

/// Base of the steps that end with one of their animations.
class UntilComplete : public BaseAction {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Run() override {}

 protected:
  /// Completes once the entry that now plays on track 0 reaches its end.
  void CompleteWithCurrent();

 private:
  Handle<TrackEntry> entry;
  Callback<TrackEntry&> listener;
};

/// Plays an animation once.
class PlayAnimation : public UntilComplete {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;

 private:
  std::string aniName;
};

/// Throws something: an effect with a rig of its own flies off while the miner plays its animation once.
class FlyBread : public UntilComplete {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;

 private:
  std::string aniName;
  std::string breadName;
  std::string breadAniName;
  std::vector<std::string> aniNames;
};

/// Works for the miner's work time. While it does, the line's work place is taken.
class Working : public BaseAction {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;
  void Run() override;
  bool HoldsPlace() const override { return true; }

 protected:
  virtual void OnComplete() {}

  std::string aniName;
  int aniScale = 0;
  int aniAdd = 0;
  float passTime = 0;
};

/// Works with an effect that lasts as long as the work.
class WorkingWithEffect : public Working {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;

 private:
  std::string effectName;
};

/// Works, and shows an effect at each blow of the animation.
class Digging : public Working {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;

 private:
  void OnComplete() override;
  void OnEvent();

  Handle<Node> effectPos;
  std::string effectName;
  Handle<TrackEntry> entry;
  Callback<TrackEntry&, std::string_view> listener;
};

/// Hops to a random spot beside where it was born, for one play of its animation.
class Jump : public UntilComplete {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;
  void Run() override;

 private:
  std::string aniName;
  float range = 0;
  float speedControl = 0;
  Vec3 pos{};
  Vec3 target{};
};

/// Walks to a node at a speed of its own.
class MoveToTarget : public BaseAction {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;
  void Run() override;

 private:
  Handle<Node> target;
  std::string moveAni;
  float speed = 0;
};

/// Walks to a node at the miner's speed, its steps keeping pace.
class MinerMoveToTarget : public BaseAction {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;
  void Run() override;

 protected:
  void Walk(const std::string& animation);

  Handle<Node> target;
  std::string moveAni;
  float aniControl = 1;
  Handle<TrackEntry> entry;
};

/// The same walk, in a gait drawn afresh each time.
class MinerRandomMoveToTarget : public MinerMoveToTarget {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;

 private:
  std::vector<std::string> aniNames;
};

/// Tells the summoner something, or ends the miner.
class EventAction : public BaseAction {
 public:
  enum class EvenType { None, AddOre, AddGold, AddGoldOnMiner, MidasTouch, KillMiner, Talk };

  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Run() override;

 private:
  EvenType type = EvenType::None;
};

/// A pause, which no key lengthens.
class WaitAction : public BaseAction {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;
  void Run() override;

 private:
  float passTime = 0;
  float duration = 0;
};

/// Walks to the line's one work place, waiting behind whoever is nearer to it and while anyone works.
class QueueMoveToTarget : public BaseAction {
 public:
  void Init(Miner& owner, const ActionConfig::Parameters& cfg) override;
  void Enter() override;
  void Run() override;
  bool HoldsPlace() const override { return true; }

 private:
  void Idle();

  float aniControl = 1;
  Handle<Node> target;
  float interval = 0;
  std::string moveAni;
  std::string idleAni = "idle";
  Handle<Miner> pre;
};

}  // namespace orehold
