#include "economy/miners/Miner.h"

#include "economy/miners/BaseAction.h"
#include "economy/summoners/BaseSummoner.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/SkeletonAnimation.h"
#include "foundation/presentation/RiggetAnimationTool.h"

namespace orehold {
namespace {

constexpr float kTalkPeriod = 3;
/// Out of 100 rolls, those from here up talk.
constexpr int kTalkRoll = 96;

}  // namespace

OREHOLD_TYPE(Miner, Component);

Miner::Miner() = default;
Miner::~Miner() = default;

void Miner::Describe(TypeBuilder<Miner>& type) { type.Field("ani", &Miner::ani).Field("hud", &Miner::hud); }

void Miner::Init(Handle<BaseSummoner> owner, const orehold::MinerData& minerData) {
  belong = owner;
  data = minerData;
  isDie = false;
  curIndex = -1;
  current = nullptr;
  deadAct = nullptr;
  ++life;
  DropActions();
  if (!ani) ani = GetNode().GetComponentInChildren<SkeletonAnimation>(Include::Inactive);
  if (!hud) hud = GetNode().Find("hud");

  // None of the spent steps is running now. Each is made new again in the place of the same kind, so that a new
  // life keeps the storage of the last; the listeners that the old life left behind stay silent, as it is over.
  const ActionConfig::Steps& steps = owner->MinreCfg().Cfg();
  try {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const auto& [name, parameters] = steps[i];
      actions.push_back(ActionConfig::CreateAction(name, i < retired.size() ? std::move(retired[i]) : nullptr));
      actions.back()->Init(*this, parameters);
    }
  } catch (...) {
    actions.clear();
    retired.clear();
    throw;
  }
  retired.clear();
}

void Miner::Run(bool visible) {
  isVisiable = visible;
  if (actions.empty()) return;
  const auto count = static_cast<int>(actions.size());
  if (curIndex == -1) {
    curIndex = 0;
    current = actions[0].get();
    current->Enter();
  }
  repeat_time += Time::Delta();
  if (repeat_time > kTalkPeriod) {
    RandomTalk();
    repeat_time = 0;
  }
  if (!current) return;
  // A step may end this life from within its own call, so it is held here until the call returns.
  BaseAction& step = *current;
  if (!step.IsComplate() && !step.IsDead()) {
    step.Run();
    return;
  }
  curIndex = (curIndex + 1) % count;
  current = actions[static_cast<std::size_t>(curIndex)].get();
  BaseAction& next = *current;
  if (!next.IsDead()) next.Enter();
}

void Miner::RandomTalk() {
  if (Random().Range(0, 100) >= kTalkRoll && hud) belong->AddTalk(*this, hud);
}

void Miner::Dead() {
  isDie = true;
  ++life;
  DropActions();
  curIndex = -1;
  current = nullptr;
}

void Miner::Dead(Callback<Handle<Miner>> action) {
  Dead();
  deadAct = std::move(action);
  RiggetAnimationTool::PlayAnimation(ani, "die", false, 1, RiggetAnimationTool::kUsualMix);
  if (const Handle<TrackEntry> entry = ani->Current()) entry->complete.Add(Listener([this](TrackEntry& e) { End(e); }));
}

void Miner::End(TrackEntry& entry) {
  entry.complete.RemoveAllOf(this);
  deadAct(this);
}

BaseAction* Miner::CurrentAction() const {
  return !current || current->IsComplate() || current->IsDead() ? nullptr : current;
}

void Miner::DropActions() {
  for (auto& action : actions) retired.push_back(std::move(action));
  actions.clear();
}

}  // namespace orehold
