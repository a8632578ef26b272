/*
 * Offers a fixed number of diamonds for watching a video. The opener passes the amount to OnShow,
 * and OnADComplate pays it once the video has finished, announces the new balance and closes the
 * panel.
 */
#include "ui/rewards/HotBallAwardPanel.h"

#include "data/language/I18NMgr.h"
#include "data/save/PlayerData.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/ads/AD.h"
#include "platform/ads/ADButton.h"
#include "platform/analytics/Analytics.h"
#include "ui/rewards/PanelArgs.h"
#include "ui/system/Toast.h"

namespace orehold {
namespace {

constexpr std::string_view kScene = "HotBallAwardPanel";

}  // namespace

OREHOLD_TYPE(HotBallAwardPanel, BaseUI);

void HotBallAwardPanel::Describe(TypeBuilder<HotBallAwardPanel>& type) {
  type.Field("btn", &HotBallAwardPanel::btn).Field("diamondText", &HotBallAwardPanel::diamondText);
}

void HotBallAwardPanel::OnShow(const Args& arg) {
  diamond = ArgAs<int>(arg, 0);
  diamondText->SetText(std::to_string(diamond));
  // The level figures are stored here so that the opportunity event and the later click event
  // carry the same values.
  level = PlayerData::Instance().GetPlayerLevel();
  historyHighestUnlockLevel = PlayerData::Instance().GetHistoryHighestUnlockLevel();
  Analytics::RewardOpportunityEvent(std::string(kScene), AD::Instance().CanVideoAd("video_HotBallAward") ? 1 : 0, level,
                                    historyHighestUnlockLevel);
  btn->onPlayed = Bind(this, &HotBallAwardPanel::OnADComplate);
}

// A video that fails pays nothing and leaves the panel open, so the player can try again. The
// click is logged either way.
void HotBallAwardPanel::OnADComplate(bool ret) {
  if (ret) {
    PlayerData::Instance().AddDiamond(diamond);
    SendMsg(MsgType::DiamondChange);
    SendMsg(MsgType::FlyGold, {2});
    Hide();
  } else {
    Toast::Show(I18NMgr::Instance().GetStrOrRet("Please try again later!"));
  }
  Analytics::RewardBtnClickEvent(std::string(kScene), 1, level, historyHighestUnlockLevel);
}

}  // namespace orehold
