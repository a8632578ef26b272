#pragma once

#include <memory>
#include <vector>

#include "data/config/MinerData.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace orehold {

class BaseAction;
class BaseSummoner;
class SkeletonAnimation;
class TrackEntry;

/// A worker of a production line. It loops through its summoner's steps, one at a time, for as long as it lives.
class Miner : public Component {
 public:
  static void Describe(TypeBuilder<Miner>& type);

  Miner();
  ~Miner() override;

  /// Starts a new life with steps of its own. Throws, and keeps no steps, when the line's list is faulty.
  void Init(Handle<BaseSummoner> owner, const orehold::MinerData& minerData);
  /// One frame. `visible` says whether the line is in view, so steps may skip what only decorates.
  void Run(bool visible);
  void RandomTalk();
  /// Dies at once; the summoner takes it away on its next pass.
  void Dead();
  /// Dies with its animation and calls `action` when that ends.
  void Dead(Callback<Handle<Miner>> action);
  void UpdateData(const orehold::MinerData& minerData) { data = minerData; }

  const orehold::MinerData& Data() const { return data; }
  /// Written by the summoner when the line's speeds change.
  orehold::MinerData& MutableData() { return data; }
  bool IsDie() const { return isDie; }
  Handle<Node> HUD() const { return hud; }
  Handle<SkeletonAnimation> Animation() const { return ani; }
  Handle<BaseSummoner> Belong() const { return belong; }
  bool IsVisiable() const { return isVisiable; }
  /// Absent before the first step, and while the current one is complete or spent.
  BaseAction* CurrentAction() const;

  /// A listener for one of this life's animation entries: it falls silent once the life or the miner ends.
  template <class... Args, class Function>
  Callback<TrackEntry&, Args...> Listener(Function function) {
    return Bind(this, [this, life = life, function](TrackEntry& entry, Args... args) {
      if (life == this->life) function(entry, args...);
    });
  }

 private:
  void End(TrackEntry& entry);
  /// Puts the steps aside rather than freeing them, since one of them may be what is running.
  void DropActions();

  // What each frame reads comes first, beside the component's own fields, so that a frame touches few lines.
  bool isDie = false;
  bool isVisiable = false;
  int curIndex = -1;
  float repeat_time = 0;
  /// The step at `curIndex`, held here as well so that a frame goes to it without reading the list.
  BaseAction* current = nullptr;
  std::vector<std::unique_ptr<BaseAction>> actions;
  orehold::MinerData data;
  Handle<BaseSummoner> belong;
  Handle<SkeletonAnimation> ani;
  Handle<Node> hud;
  std::vector<std::unique_ptr<BaseAction>> retired;
  Callback<Handle<Miner>> deadAct;
  /// Counts the lives, so that listeners of an earlier one stay silent.
  unsigned life = 0;
};

}  // namespace orehold
