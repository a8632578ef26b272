/*
 * Sends a tappable ball across the screen at intervals and turns a tap into a reward offer.
 * OnEnable hides the ball and starts the wait; Update launches a flight through Play once the wait
 * is over and a video can be had. The flight ends in OnComplate, either by itself or through OnAD,
 * which also counts the tap and opens the award panel. `t` holds the next allowed start, and
 * `showing` turns false when the day's rewards are used up.
 */
#include "economy/bonus/HotBall.h"

#include "data/save/PlayerData.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Button.h"
#include "foundation/panels/UIManager.h"
#include "foundation/presentation/RiggetAnimationTool.h"
#include "platform/ads/AD.h"

namespace orehold {
namespace {

constexpr std::string_view kPlacement = "video_HotBallAward";

}  // namespace

OREHOLD_TYPE(HotBall, Component);

void HotBall::Path::Describe(TypeBuilder<Path>& type) { type.Field("pos", &Path::pos).Field("speed", &Path::speed); }

void HotBall::Describe(TypeBuilder<HotBall>& type) {
  type.Field("paths", &HotBall::paths)
      .Field("region", &HotBall::region)
      .Field("cd", &HotBall::cd)
      .Field("duration", &HotBall::duration)
      .Field("btn", &HotBall::btn)
      .Field("ani", &HotBall::ani)
      .Field("diamonds", &HotBall::diamonds)
      .Method("OnAD", &HotBall::OnAD);
}

void HotBall::OnEnable() {
  btn->GetNode().SetActive(false);
  showing = PlayerData::Instance().GetHotBallTimes() < static_cast<int>(diamonds.size());
  t = Time::Now() + cd;
  Tweens::Kill(tween);
  tween = {};
}

void HotBall::Update() {
  if (!showing || t >= Time::Now() || !AD::Instance().CanVideoAd(kPlacement)) return;
  Play();
  RiggetAnimationTool::PlayAnimation(ani, "hot_diamond", true, 1, 0.2f);
  // Play must have run first, as it sets pathTime. With a cd of 30 and a duration of 10, a flight
  // of 6 seconds puts the next start 40 seconds away, and one of 14 seconds puts it 44 away.
  t = Time::Now() + cd + std::max(pathTime, duration);
}

void HotBall::Play() {
  Tweens::Kill(tween);
  tween = {};
  if (paths.empty()) return;
  const Path& path = paths[static_cast<std::size_t>(Random().Range(0, static_cast<int>(paths.size())))];
  pathTime = 0;
  temp.resize(path.pos.size());
  for (std::size_t k = 0; k < path.pos.size(); ++k) {
    temp[k] = region->TransformPoint(path.pos[k]);
    // The time comes from the straight distances between points, without depth. World points
    // (0,0), (3,4) and (3,10) at speed 2 take 5/2 + 6/2 = 5.5 seconds.
    if (k > 0 && path.speed > 0) pathTime += glm::length(Vec2(temp[k]) - Vec2(temp[k - 1])) / path.speed;
  }
  if (temp.empty()) return;
  Node& ball = btn->GetNode();
  ball.SetPosition(temp.front());
  ball.SetActive(true);
  // The ball already stands on the first point, so the tween gets only the points after it.
  tween = &Tweens::Path(&ball, std::span(temp).subspan(1), pathTime, PathType::CatmullRom, 10)
               .SetEase(Ease::Linear)
               .OnComplete(Bind(this, &HotBall::OnComplate));
  btn->SetInteractable(true);
}

void HotBall::OnComplate() {
  Tweens::Kill(tween);
  tween = {};
  btn->GetNode().SetActive(false);
}

void HotBall::OnAD() {
  OnComplate();
  const bool ready = AD::Instance().CanVideoAd(kPlacement);
  LogError(std::string("hot ball :") + (ready ? "True" : "False"));
  if (!ready) return;
  PlayerData& save = PlayerData::Instance();
  const int n = save.GetHotBallTimes();
  // With three entries, a count of 2 pays the last one, stores 3 and ends the showing; a count of
  // 3 pays nothing.
  if (n >= static_cast<int>(diamonds.size())) return;
  const int reward = diamonds[static_cast<std::size_t>(n)];
  save.SetHotBallTimes(n + 1);
  showing = n + 1 < static_cast<int>(diamonds.size());
  UIManager::Instance().Show("HotBallAwardPanel", UIManager::kDefaultLayer, true, true, true, {reward});
}

}  // namespace orehold
