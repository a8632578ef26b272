/*
 * Carries out the single steps of a miner's loop: placing, walking, working, playing animations
 * and passing events to the summoner. Init reads a step's parameters, Enter starts it and Run
 * moves it on by one frame, until Complate reports it finished. Some steps finish in their first
 * Run, some on reaching a place or a time, and some when an animation ends. Steps of different
 * miners meet in the summoner's Digging flag, which Working raises and lowers and
 * QueueMoveToTarget waits on.
 */
#include "economy/miners/Actions.h"

#include <cmath>

#include "economy/miners/Miner.h"
#include "economy/summoners/Summoners.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/SkeletonAnimation.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/presentation/RiggetAnimationTool.h"

namespace orehold {
namespace {

constexpr float kArrived = 0.1f;
constexpr float kFlightSeconds = 2;
constexpr float kBlowSeconds = 3;
const Quat kUnturned(1, 0, 0, 0);

Node& NodeOf(Miner& miner) { return miner.GetNode(); }

/// Turns the miner's right towards `x`, keeping it when they are level.
float Face(Miner& miner, float x) {
  const float side = Sign(x - NodeOf(miner).Position().x);
  NodeOf(miner).SetRight({side, 0, 0});
  return side;
}

/// Moves towards `to` and says whether it is then near enough along the ground line.
bool Step(Miner& miner, Vec3 to, float speed) {
  Node& node = NodeOf(miner);
  node.SetPosition(MoveTowards(node.Position(), to, speed * Time::Delta()));
  return std::abs(to.x - node.Position().x) < kArrived;
}

Handle<TrackEntry> Play(Miner& miner, const std::string& name, bool loop, float speed = 1, float mix = 0) {
  RiggetAnimationTool::PlayAnimation(miner.Animation(), name, loop, speed, mix);
  return miner.Animation()->Current();
}

bool Playing(Miner& miner, const std::string& name) {
  const Handle<TrackEntry> entry = miner.Animation()->Current();
  return entry && entry->Name() == name;
}

}  // namespace

void SetPosition::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  BaseAction::Init(owner, cfg);
  target = Key(cfg, "target").transform;
}

void SetPosition::Run() {
  NodeOf(GetMiner()).SetPosition(target->Position());
  NodeOf(GetMiner()).SetRotation(target->Rotation());
  Complate();
}

void UntilComplete::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  BaseAction::Init(owner, cfg);
  // Made as the life starts, and added again on each play.
  listener = owner.Listener([this](TrackEntry& ended) {
    // The listener takes itself off before Complate, so a looped animation ends the step once and
    // not again on each round.
    ended.complete.Remove(listener);
    entry = nullptr;
    Complate();
  });
}

// Call it after the animation has been started, as it listens to whatever is current then. An
// entry left from an earlier play is let go first, so that its end can't complete the new one.
void UntilComplete::CompleteWithCurrent() {
  if (entry) entry->complete.Remove(listener);
  entry = GetMiner().Animation()->Current();
  entry->complete.Add(listener);
}

void PlayAnimation::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  UntilComplete::Init(owner, cfg);
  aniName = Key(cfg, "aniName").stringValue;
}

void PlayAnimation::Enter() {
  BaseAction::Enter();
  Play(GetMiner(), aniName, false);
  CompleteWithCurrent();
}

void FlyBread::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  UntilComplete::Init(owner, cfg);
  breadName = Key(cfg, "breadName").stringValue;
  aniName = Key(cfg, "aniName").stringValue;
  breadAniName = Key(cfg, "breadAniName").stringValue;
  Split(breadAniName, aniNames);
}

void FlyBread::Enter() {
  BaseAction::Enter();
  Miner& miner = GetMiner();
  // An unseen miner throws no bread but still plays its own animation, because the end of that
  // animation is what completes the step.
  if (miner.IsVisiable()) {
    const Handle<Node> bread =
        EffectHelp::Instance().PlayEffect(breadName, NodeOf(miner).Position(), kUnturned, kFlightSeconds);
    if (bread) {
      const std::string& flight =
          aniNames[static_cast<std::size_t>(Random().Range(0, static_cast<int>(aniNames.size())))];
      if (const auto rig = bread->GetComponentInChildren<SkeletonAnimation>()) {
        RiggetAnimationTool::PlayAnimation(rig, flight, false, 1, 0);
      }
    }
  }
  Play(miner, aniName, false);
  CompleteWithCurrent();
}

void Working::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  BaseAction::Init(owner, cfg);
  aniName = Key(cfg, "aniName").stringValue;
  if (const UniteField* scale = OptionalKey(cfg, "aniScale")) aniScale = scale->intVal;
  if (const UniteField* add = OptionalKey(cfg, "aniAdd")) aniAdd = add->intVal;
}

void Working::Enter() {
  BaseAction::Enter();
  Miner& miner = GetMiner();
  // An aniAdd of 1 queues the animation behind what is playing instead of replacing it. When it
  // replaces, it loops only if aniScale is 0.
  Handle<TrackEntry> entry =
      aniAdd == 1 ? miner.Animation()->State().AddAnimation(0, aniName, true) : Play(miner, aniName, aniScale == 0);
  entry->mixDuration = 0;
  // Fits one pass of the animation into the work time: an animation of 2 seconds with a workSpeed
  // of 4 runs at 0.5. workSpeed is a duration, so a smaller number means faster work.
  if (aniScale == 1) entry->timeScale = entry->Duration() / miner.Data().workSpeed;
  passTime = 0;
  // Holds back the queue: miners in QueueMoveToTarget idle while this is set.
  miner.Belong()->Digging = true;
}

void Working::Run() {
  // The time is compared before it is added to, so the step ends in the Run after the total is
  // reached. With a workSpeed of 1 and frames of 0.5 seconds, passTime goes to 0.5, then 1, and
  // the third Run completes.
  if (passTime >= GetMiner().Data().workSpeed) {
    GetMiner().Belong()->Digging = false;
    OnComplete();
    Complate();
  }
  passTime += Time::Delta();
}

void WorkingWithEffect::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  Working::Init(owner, cfg);
  effectName = Key(cfg, "effectName").stringValue;
}

void WorkingWithEffect::Enter() {
  Working::Enter();
  EffectHelp::Instance().PlayEffect(effectName, NodeOf(GetMiner()).Position(), kUnturned, GetMiner().Data().workSpeed);
}

void Digging::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  Working::Init(owner, cfg);
  effectPos = Key(cfg, "effectPos").transform;
  effectName = Key(cfg, "effectName").stringValue;
  listener = owner.Listener<std::string_view>([this](TrackEntry&, std::string_view) { OnEvent(); });
}

void Digging::Enter() {
  Working::Enter();
  if (entry) entry->event.RemoveAllOf(&GetMiner());
  entry = GetMiner().Animation()->Current();
  entry->event.Add(listener);
}

// Working::Run calls this ahead of Complate, so the effect listener is gone before the step is
// reported finished.
void Digging::OnComplete() {
  if (const Handle<TrackEntry> current = GetMiner().Animation()->Current()) current->event.RemoveAllOf(&GetMiner());
  entry = nullptr;
}

// Each event of the animation counts as a blow whatever its name, since the listener ignores the
// text it is given.
void Digging::OnEvent() {
  if (GetMiner().IsVisiable())
    EffectHelp::Instance().PlayEffect(effectName, effectPos->Position(), kUnturned, kBlowSeconds);
}

void Jump::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  UntilComplete::Init(owner, cfg);
  speedControl = Key(cfg, "speedControl").floatVal;
  aniName = Key(cfg, "aniName").stringValue;
  range = Key(cfg, "range").floatVal;
  // The middle of the jumps is taken once, here. Targets are measured from it and not from the
  // last landing, so the miner doesn't drift away: at x 10 with a range of 2, they lie between 8
  // and 12.
  pos = NodeOf(owner).Position();
}

void Jump::Enter() {
  BaseAction::Enter();
  Miner& miner = GetMiner();
  Play(miner, aniName, true, miner.Data().speed);
  const float r = Random().Range(-range, range);
  target = pos + Vec3(r, 0, 0);
  if (r != 0) NodeOf(miner).SetRight({r, 0, 0});
  CompleteWithCurrent();
}

// Only moves, and doesn't complete on arrival. The step ends with one pass of the jump animation,
// so speedControl has to be high enough to cover the distance in that time.
void Jump::Run() {
  Node& node = NodeOf(GetMiner());
  node.SetPosition(MoveTowards(node.Position(), target, speedControl * Time::Delta()));
}

void MoveToTarget::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  BaseAction::Init(owner, cfg);
  target = Key(cfg, "target").transform;
  moveAni = Key(cfg, "moveAni").stringValue;
  speed = Key(cfg, "speed").floatVal;
}

void MoveToTarget::Enter() {
  BaseAction::Enter();
  Play(GetMiner(), moveAni, true);
  Face(GetMiner(), target->Position().x);
}

void MoveToTarget::Run() {
  if (Step(GetMiner(), target->Position(), speed)) Complate();
}

void MinerMoveToTarget::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  BaseAction::Init(owner, cfg);
  aniControl = Key(cfg, "aniControl").floatVal;
  target = Key(cfg, "target").transform;
  moveAni = Key(cfg, "moveAni").stringValue;
}

void MinerMoveToTarget::Enter() {
  BaseAction::Enter();
  Walk(moveAni);
}

void MinerMoveToTarget::Walk(const std::string& animation) {
  entry = Play(GetMiner(), animation, true);
  Face(GetMiner(), target->Position().x);
}

void MinerMoveToTarget::Run() {
  const float speed = GetMiner().Data().speed;
  const bool arrived = Step(GetMiner(), target->Position(), speed);
  // Keeps the stride in step with the ground: at a speed equal to aniControl the animation runs at
  // its own pace, and speed 3 with aniControl 2 plays it at 1.5. It is set in each Run, so a
  // change of speed shows in mid-walk. aniControl mustn't be zero.
  if (entry) entry->timeScale = speed / aniControl;
  if (arrived) Complate();
}

void MinerRandomMoveToTarget::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  MinerMoveToTarget::Init(owner, cfg);
  Split(moveAni, aniNames);
}

void MinerRandomMoveToTarget::Enter() {
  // Not MinerMoveToTarget::Enter: that would first start the walk named by the whole unsplit list.
  BaseAction::Enter();  // NOLINT(bugprone-parent-virtual-call)
  Walk(aniNames[static_cast<std::size_t>(Random().Range(0, static_cast<int>(aniNames.size())))]);
}

void EventAction::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  BaseAction::Init(owner, cfg);
  // The number isn't checked here. One that no case in Run names has no effect, and the step just
  // completes.
  type = static_cast<EvenType>(Key(cfg, "type").intVal);
}

void EventAction::Run() {
  Miner& miner = GetMiner();
  BaseSummoner& summoner = *miner.Belong();
  switch (type) {
    case EvenType::AddOre:
      summoner.OnAddOre(miner);
      break;
    case EvenType::AddGold:
      summoner.AddGold(miner);
      break;
    case EvenType::AddGoldOnMiner:
      summoner.AddGold(miner, miner.HUD());
      break;
    case EvenType::MidasTouch:
      // Only a Midas figure has a strike; any other summoner lets the miner go on.
      if (auto* midas = dynamic_cast<MidasTouchSummoner*>(&summoner)) midas->PlayAnimation(miner.Data().workSpeed);
      break;
    case EvenType::KillMiner:
      miner.Dead();
      break;
    case EvenType::Talk:
      summoner.AddTalk(miner, miner.HUD());
      break;
    default:
      break;
  }
  Complate();
}

void WaitAction::Init(Miner& owner, const ActionConfig::Parameters& cfg) { BaseAction::Init(owner, cfg); }

void WaitAction::Enter() {
  BaseAction::Enter();
  passTime = 0;
}

void WaitAction::Run() {
  if (passTime >= duration) Complate();
  passTime += Time::Delta();
}

void QueueMoveToTarget::Init(Miner& owner, const ActionConfig::Parameters& cfg) {
  BaseAction::Init(owner, cfg);
  aniControl = Key(cfg, "aniControl").floatVal;
  target = Key(cfg, "target").transform;
  moveAni = Key(cfg, "moveAni").stringValue;
  interval = Key(cfg, "interval").floatVal;
  if (const UniteField* idle = OptionalKey(cfg, "idleAni")) idleAni = idle->stringValue;
}

void QueueMoveToTarget::Enter() {
  BaseAction::Enter();
  Face(GetMiner(), target->Position().x);
}

void QueueMoveToTarget::Run() {
  Miner& miner = GetMiner();
  if (miner.Belong()->Digging) return Idle();
  const float tx = target->Position().x;
  const float mx = NodeOf(miner).Position().x;
  const float side = Face(miner, tx);
  // Looks for the nearest miner ahead that holds a place. Multiplying by side makes the distance
  // positive for those ahead, whichever way the queue faces. Walking right from x 2 with others at
  // 1, 2.6 and 4, the one at 1 is behind and 2.6 is chosen; with an interval of 1 the miner then
  // waits, being only 0.6 away.
  pre = nullptr;
  float nearest = 0;
  for (const Handle<Miner>& other : miner.Belong()->Miners()) {
    if (!other || &*other == &miner) continue;
    const BaseAction* step = other->CurrentAction();
    if (!step || !step->HoldsPlace()) continue;
    const float ahead = side * (other->GetNode().Position().x - mx);
    if (ahead > 0 && (!pre || ahead < nearest)) {
      pre = other;
      nearest = ahead;
    }
  }
  if (pre && std::abs(pre->GetNode().Position().x - mx) < interval) return Idle();
  const float speed = miner.Data().speed;
  if (!Playing(miner, moveAni)) Play(miner, moveAni, true, speed / aniControl);
  if (Step(miner, target->Position(), speed)) Complate();
}

void QueueMoveToTarget::Idle() {
  // Run comes here in each frame of waiting, so the animation is started only if it isn't playing
  // yet; otherwise it would keep starting over.
  if (!Playing(GetMiner(), idleAni)) Play(GetMiner(), idleAni, true, 1, RiggetAnimationTool::kUsualMix);
}

}  // namespace orehold
