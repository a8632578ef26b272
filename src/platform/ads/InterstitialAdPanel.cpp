/*
 * Runs an opening clip, a full-screen video and a closing clip in that order. OnShow stores its
 * arguments and asks AD whether a video is ready; if so, a timer as long as the opening clip leads
 * to ShowAd, and the video's result comes back to OnResult. Both levels are read once in OnShow,
 * so the two analytics events of one showing carry the same values.
 */
#include "platform/ads/InterstitialAdPanel.h"

#include "data/enums/TaskType.h"
#include "data/save/PlayerData.h"
#include "engine/motion/Animation.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/timing/Timer.h"
#include "platform/ads/AD.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

constexpr std::string_view kOpenClip = "ad_panel_open";
constexpr std::string_view kCloseClip = "ad_panel_close";

}  // namespace

OREHOLD_TYPE(InterstitialAdPanel, BaseUI);

void InterstitialAdPanel::Describe(TypeBuilder<InterstitialAdPanel>& type) {
  type.Field("animation", &InterstitialAdPanel::animation);
}

void InterstitialAdPanel::OnShow(const Args& arg) {
  panelName = arg.Get<std::string>(0);
  adName = arg.Get<std::string>(1);
  level = PlayerData::Instance().GetPlayerLevel();
  historyHighestUnlockLevel = PlayerData::Instance().GetHistoryHighestUnlockLevel();

  const bool ready = AD::Instance().CanInterstitialAd(adName);
  if (ready) {
    animation->Play(kOpenClip);
    Timer::Instance().AddTimer(animation->GetClip(kOpenClip)->Length(), Bind(this, &InterstitialAdPanel::ShowAd));
  }
  // Sent whether or not a video is ready, with 1 or 0 to tell the cases apart; the show event in
  // OnResult follows only a true result.
  Analytics::IntOpportunityEvent(panelName, ready ? 1 : 0, level, historyHighestUnlockLevel);
}

void InterstitialAdPanel::ShowAd() {
  AD::Instance().ShowInterstitial(adName, Bind(this, &InterstitialAdPanel::OnResult));
  SendMsg(MsgType::TaskEvent, {TaskType::WatchIntAD});
}

void InterstitialAdPanel::OnResult(bool ret) {
  animation->Play(kCloseClip);
  if (ret) Analytics::IntAdShowEvent(panelName, level, historyHighestUnlockLevel);
}

}  // namespace orehold
