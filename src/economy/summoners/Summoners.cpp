/*
 * Raises miners on a timer and plays the figures that act beside them. Begin resets the timers;
 * Running then goes through the base class first and adds at most one miner a call. Both figures
 * learn that an animation has ended from a listener on its track entry. Each keeps one entry and
 * one listener, so the old pair has to be parted before new ones are stored.
 */
#include "economy/summoners/Summoners.h"

#include "data/config/GameDataHelp.h"
#include "engine/core/Time.h"
#include "engine/motion/SkeletonAnimation.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/presentation/RiggetAnimationTool.h"

namespace orehold {
namespace {

/// The strike lasts this much longer than the work that it accompanies.
constexpr float kStrikeStretch = 1.1f;

/// An effect on a node, its x axis along the node's right, that moves with the node.
void PlayOn(std::string_view path, Handle<Node> node, float life) {
  if (path.empty() || !node) return;
  const Handle<Node> effect = EffectHelp::Instance().PlayEffect(path, node->Position(), node->Right(), life, node);
  if (effect) effect->SetLocalScale(Vec3(1));
}

}  // namespace

OREHOLD_TYPE(CommonSummoner, BaseSummoner);
OREHOLD_TYPE(MidasTouchSummoner, CommonSummoner);
OREHOLD_TYPE(BBQSummoner, CommonSummoner);

void CommonSummoner::Describe(TypeBuilder<CommonSummoner>& type) {
  type.Field("bornPos", &CommonSummoner::bornPos).Field("skins", &CommonSummoner::skins);
}

void CommonSummoner::Begin(const SummonerCfg& levelCfg, int level) {
  BaseSummoner::Begin(levelCfg, level);
  nextCreateTime = 0;
}

void CommonSummoner::Running() {
  BaseSummoner::Running();
  // A reset time of 0 lets the first miner come without a wait. The wait starts again even when
  // CreateMiner adds none, so a failed attempt is repeated only after `cd`.
  if (static_cast<int>(miners.size()) < cfg->maxNum && Time::Now() > nextCreateTime) {
    CreateMiner();
    nextCreateTime = Time::Now() + cfg->cd;
  }
}

void CommonSummoner::CreateMiner() {
  if (bornPos.empty()) return;
  const auto live = miners.size();
  // The number of standing miners picks both place and skin: with 3 places, the fourth miner (live
  // = 3) gets place 0 again.
  const Handle<Node> born = bornPos[live % bornPos.size()];
  MinerData data = GameDataHelp::Instance().GetSummonerMinerData(lineID, summonerlevel);
  if (!skins.empty()) data.res = skins[live % skins.size()];
  AddMiner(std::move(data), born);
}

void MidasTouchSummoner::Describe(TypeBuilder<MidasTouchSummoner>& type) {
  type.Field("ani", &MidasTouchSummoner::ani)
      .Field("effectNode", &MidasTouchSummoner::effectNode)
      .Field("effectPath", &MidasTouchSummoner::effectPath);
}

void MidasTouchSummoner::PlayAnimation(float time) {
  if (!isVisible || !ani) return;
  const float duration = RiggetAnimationTool::PlayAnimation(ani, "attack", false, 1, RiggetAnimationTool::kUsualMix);
  // A strike that was cut short still carries the listener, and its late End would put the figure
  // to idle in the middle of the new strike.
  if (strike) strike->complete.Remove(listener);
  strike = ani->Current();
  // An animation of 1.1 seconds for 2 seconds of work runs at 1.1 / 2.2 = 0.5 of its speed.
  strike->timeScale = duration / (time * kStrikeStretch);
  listener = Bind(this, &MidasTouchSummoner::End);
  strike->complete.Add(listener);
  PlayOn(effectPath, effectNode, duration);
}

void MidasTouchSummoner::End(TrackEntry& entry) {
  entry.complete.Remove(listener);
  strike = nullptr;
  RiggetAnimationTool::PlayAnimation(ani, "idle", true, 1, RiggetAnimationTool::kUsualMix);
}

void BBQSummoner::Describe(TypeBuilder<BBQSummoner>& type) {
  type.Field("ani", &BBQSummoner::ani)
      .Field("interval", &BBQSummoner::interval)
      .Field("effectNode", &BBQSummoner::effectNode)
      .Field("effectPath", &BBQSummoner::effectPath)
      .Field("effectLife", &BBQSummoner::effectLife);
}

void BBQSummoner::Begin(const SummonerCfg& levelCfg, int level) {
  CommonSummoner::Begin(levelCfg, level);
  // Otherwise only Complete clears this, so a toss that never ended would keep the figure still
  // after the line opens again.
  fire = false;
  t = 0;
}

void BBQSummoner::Running() {
  CommonSummoner::Running();
  t -= Time::Delta();
  // The countdown goes on out of view, so the figure may start as soon as it is seen.
  if (t > 0 || fire || !isVisible || !ani) return;
  RiggetAnimationTool::PlayAnimation(ani, "idle", false, 1, RiggetAnimationTool::kUsualMix);
  if (toss) toss->complete.Remove(listener);
  toss = ani->Current();
  listener = Bind(this, &BBQSummoner::Complete);
  toss->complete.Add(listener);
  fire = true;
  PlayOn(effectPath, effectNode, effectLife);
}

void BBQSummoner::Complete(TrackEntry& entry) {
  entry.complete.Remove(listener);
  toss = nullptr;
  fire = false;
  // The pause counts from the animation's end: 2 seconds of play and an interval of 0.5 give a
  // start about every 2.5 seconds.
  t = interval;
}

}  // namespace orehold
