/*
 * Turns the two answers to the revive offer into one Revive message whose flag tells whether a
 * video was watched for it. OnShow hooks the ad button to OnADComplate and keeps the player's
 * levels, which the click event sends later. Both answers hide the panel before they send the
 * message.
 */
#include "ui/system/ResurrectionPanel.h"

#include "data/save/PlayerData.h"
#include "economy/modifiers/CastleLink.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/ads/AD.h"
#include "platform/ads/ADButton.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

constexpr std::string_view kScene = "ResurrectionPanel";

}  // namespace

OREHOLD_TYPE(ResurrectionPanel, BaseUI);

void ResurrectionPanel::Describe(TypeBuilder<ResurrectionPanel>& type) {
  type.Field("AdButton", &ResurrectionPanel::AdButton)
      .Field("buffID", &ResurrectionPanel::buffID)
      .Method("OnReviveBtn", &ResurrectionPanel::OnReviveBtn);
}

void ResurrectionPanel::OnShow(const Args& /*arg*/) {
  AdButton->onPlayed = Bind(this, &ResurrectionPanel::OnADComplate);
  const PlayerData& save = PlayerData::Instance();
  playerLevel = save.GetPlayerLevel();
  historyHighestUnlockLevel = save.GetHistoryHighestUnlockLevel();
  // Reports 1 or 0 for whether a video could be played at the moment of showing.
  Analytics::RewardOpportunityEvent(std::string(kScene), AD::Instance().CanVideoAd("video_Resurrection") ? 1 : 0,
                                    playerLevel, historyHighestUnlockLevel);
}

void ResurrectionPanel::OnReviveBtn() {
  Hide();
  SendMsg(MsgType::Revive, {false});
  Analytics::VantorEvent(Analytics::EventType::game_revive);
}

void ResurrectionPanel::OnADComplate(bool ret) {
  if (ret) {
    Hide();
    SendMsg(MsgType::Revive, {true});
    // The revive has rebuilt the castle by now, so the buff lands on the new one.
    if (CastleLink* castle = CastleLink::Current()) castle->GiveBuff(buffID);
    Analytics::VantorEvent(Analytics::EventType::game_video_revive);
  }
  // Sent for a failed video as well; the panel then stays open, so the free revive can still be
  // chosen.
  Analytics::RewardBtnClickEvent(std::string(kScene), 1, playerLevel, historyHighestUnlockLevel);
}

}  // namespace orehold
