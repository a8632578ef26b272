/*
 * Draws the card of a mine line and turns taps into unlocks, upgrades and revivals of that line.
 * SetUnlockState picks the panel to be seen and has the matching refresh method fill it in; that
 * method also notes in uiCheck what is left to wait for. Update reads uiCheck each frame and greys
 * or enables buttons to match. A purchase asks the line whether it is allowed before it is made,
 * and one paid by video is finished in the video's callback. Init has to come first, since the
 * rest relies on the line and its number.
 */
#include "economy/lines/ProduceLineUI.h"

#include <fmt/core.h>

#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "foundation/cameras/CameraControl.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/utilities/NumberConvert.h"
#include "platform/ads/AD.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

constexpr std::string_view kUnlockVideo = "video_LineUnlock";
constexpr std::string_view kUpgradeVideo = "video_LineUpgrade";
constexpr std::string_view kUnlockEffect = "Effect/UiEffect/P_Effect_UnlockLine_01";
constexpr std::string_view kLevelUpEffect = "Effect/UiEffect/P_UiEffect_LineLeveUp_01";
constexpr std::string_view kShaftLevelUpEffect = "Effect/WorkLineEffect/P_Effect_KuangDaoLeveUp_01";

/// What every card polls, read at most once a frame for all of them together.
class CheckContion {
 public:
  static int Diamond() {
    return Cached(Shared().diamond, [] { return PlayerData::Instance().GetDiamond(); });
  }
  static int HighestUnlockLevel() {
    return Cached(Shared().highest, [] { return PlayerData::Instance().GetHighestUnlockLevel(); });
  }
  static bool UnlockAD() {
    return Cached(Shared().unlockAd, [] { return AD::Instance().CanVideoAd(kUnlockVideo); });
  }
  static bool UpgradeAD() {
    return Cached(Shared().upgradeAd, [] { return AD::Instance().CanVideoAd(kUpgradeVideo); });
  }

 private:
  template <class T>
  struct Reading {
    T value{};
    std::int64_t frame = -1;
  };
  struct State {
    Reading<int> diamond, highest;
    Reading<bool> unlockAd, upgradeAd;
  };

  static State& Shared() { return Service<State>(); }
  // Calls `read` only when the stored frame isn't the current one. If ten cards ask in frame 120,
  // the first stores the value and the other nine get it back; in frame 121 the first to ask reads
  // again.
  template <class T, class Read>
  static T Cached(Reading<T>& reading, Read read) {
    if (reading.frame != Time::Frame()) reading = {read(), Time::Frame()};
    return reading.value;
  }
};

// Switches the text's parent node, so that whatever shares the row goes with the text. A text
// without a parent is left as it is.
void ShowRow(Handle<Text> text, bool shown) {
  if (const Handle<Node> row = text->GetNode().Parent()) row->SetActive(shown);
}

std::string Gold(double amount) { return NumberConvert::ConvertNumberToUnit(amount); }

}  // namespace

OREHOLD_TYPE(ProduceLineUI, Component);
OREHOLD_ENUM(ProduceLineUI::Check, None, Unlock, UpgradeAD, UpgradeDiamond, UpgradeGold, UpgradeLine);

void ProduceLineUI::Describe(TypeBuilder<ProduceLineUI>& type) {
  type.Field("rootCanvas", &ProduceLineUI::rootCanvas)
      .Field("reviveMask", &ProduceLineUI::reviveMask)
      .Field("infoNode", &ProduceLineUI::infoNode)
      .Field("lineInfo", &ProduceLineUI::lineInfo)
      .Field("inputInfo", &ProduceLineUI::inputInfo)
      .Field("minerNumInfo", &ProduceLineUI::minerNumInfo)
      .Field("digTimeInfo", &ProduceLineUI::digTimeInfo)
      .Field("capacityInfo", &ProduceLineUI::capacityInfo)
      .Field("unlockNode", &ProduceLineUI::unlockNode)
      .Field("unlockLvInfo", &ProduceLineUI::unlockLvInfo)
      .Field("unlockBattleLvInfo", &ProduceLineUI::unlockBattleLvInfo)
      .Field("unlockGoldInfo", &ProduceLineUI::unlockGoldInfo)
      .Field("unlockGoldBtn", &ProduceLineUI::unlockGoldBtn)
      .Field("unlockDiamondInfo", &ProduceLineUI::unlockDiamondInfo)
      .Field("unlockDiamondBtn", &ProduceLineUI::unlockDiamondBtn)
      .Field("unlockADTip", &ProduceLineUI::unlockADTip)
      .Field("unlockADBtn", &ProduceLineUI::unlockADBtn)
      .Field("upgradeNode", &ProduceLineUI::upgradeNode)
      .Field("upgradeGoldInfo", &ProduceLineUI::upgradeGoldInfo)
      .Field("upgradeGoldBtn", &ProduceLineUI::upgradeGoldBtn)
      .Field("upgradeDiamondInfo", &ProduceLineUI::upgradeDiamondInfo)
      .Field("upgradeDiamondBtn", &ProduceLineUI::upgradeDiamondBtn)
      .Field("upgradeAdBtn", &ProduceLineUI::upgradeAdBtn)
      .Field("upgradeLineUnlockInfo", &ProduceLineUI::upgradeLineUnlockInfo)
      .Field("upgradeLinelock", &ProduceLineUI::upgradeLinelock)
      .Field("lineLevel", &ProduceLineUI::lineLevel)
      .Method("OnGoldUnlockBtn", &ProduceLineUI::OnGoldUnlockBtn)
      .Method("OnDiamondUnlockBtn", &ProduceLineUI::OnDiamondUnlockBtn)
      .Method("OnAdUnlockBtn", &ProduceLineUI::OnAdUnlockBtn)
      .Method("OnGoldUpgradeBtn", &ProduceLineUI::OnGoldUpgradeBtn)
      .Method("OnDiamondUpgradeBtn", &ProduceLineUI::OnDiamondUpgradeBtn)
      .Method("OnAdUpgradeBtn", &ProduceLineUI::OnAdUpgradeBtn)
      .Method("OnReviveBtn", &ProduceLineUI::OnReviveBtn)
      .Method("CheckUnlockBtn", &ProduceLineUI::CheckUnlockBtn);
}

void ProduceLineUI::Init(Handle<ProduceLine> owner, int id) {
  line = owner;
  lineID = id;
  if (const auto cameras = CameraControl::Existing()) rootCanvas->camera = cameras->OreYardCam();
  lineInfo->SetText(std::to_string(lineID));
  // The card starts out hidden and needs Hide(false) to come up, since SetUnlockState never
  // activates the canvas node.
  Hide(true);
}

void ProduceLineUI::Hide(bool hide) {
  rootCanvas->GetNode().SetActive(!hide);
  SetEnabled(!hide);
}

void ProduceLineUI::SetShown(Handle<Button> button, bool shown) { button->GetNode().SetActive(shown); }

void ProduceLineUI::SetUnlockState(ProduceLine::State state) {
  // Cleared before the refresh, because the refresh methods set it only where there is something
  // to wait for. A line whose required levels aren't reached leaves it at None, and a stale value
  // would have Update work on another panel's buttons.
  uiCheck = Check::None;
  const auto show = [this](bool info, bool unlock, bool revive) {
    infoNode->SetActive(info);
    unlockNode->SetActive(unlock);
    reviveMask->SetActive(revive);
  };
  switch (state) {
    case ProduceLine::State::Run:
      SetEnabled(true);
      show(true, false, false);
      // The line must have loaded its level by now: these figures draw on its level record, and
      // reading that throws for a line that was never opened.
      RefreshProduceInfo();
      RefreshUpgradeInfo(line->Summonerlevel());
      break;
    case ProduceLine::State::WaitRevive:
      SetEnabled(false);
      show(false, false, true);
      break;
    case ProduceLine::State::Unlock:
      SetEnabled(true);
      show(false, true, false);
      UnlockStateCheck();
      break;
    default:
      SetEnabled(false);
      show(false, false, false);
      break;
  }
}

void ProduceLineUI::UnlockStateCheck() {
  const ProduceLineCfg& cfg = GameDataHelp::Instance().GetLineConfig(lineID);
  PlayerData& player = PlayerData::Instance();
  // A requirement of zero or less counts as met and its row isn't touched. With 5 needed and 3
  // reached, the row appears with a 5 and the result is false; at 5 reached the row is hidden and
  // the result is true.
  const auto requirement = [](Handle<Text> text, int needed, int reached) {
    if (needed <= 0) return true;
    ShowRow(text, reached < needed);
    text->SetText(std::to_string(needed));
    return reached >= needed;
  };
  // Both rows are shown, whether or not the first is met.
  const bool levelReached = requirement(unlockLvInfo, cfg.unlockLV, player.GetPlayerLevel());
  const bool battleReached = requirement(unlockBattleLvInfo, cfg.unlockBattleLV, player.GetBattlefieldLevel());
  const bool open = levelReached && battleReached;
  // A price of zero means that this way of paying isn't offered, not that it is free.
  SetShown(unlockGoldBtn, cfg.unlockGold > 0 && open);
  if (cfg.unlockGold > 0) unlockGoldInfo->SetText(Gold(cfg.unlockGold));
  SetShown(unlockDiamondBtn, cfg.unlockDiamod > 0 && open);
  if (cfg.unlockDiamod > 0) unlockDiamondInfo->SetText(std::to_string(cfg.unlockDiamod));
  if (open) uiCheck = Check::Unlock;
  const int watched = player.GetLineUnlockAdTimes();
  // With 3 videos needed, the button shows at 0, 1 or 2 watched and goes at 3.
  SetShown(unlockADBtn, open && cfg.unlockAd > 0 && watched < cfg.unlockAd);
  if (open && cfg.unlockAd > 0) ShowAdTip(watched, cfg.unlockAd);
}

void ProduceLineUI::ShowAdTip(int watched, int needed) {
  unlockADTip->SetText(needed == 1 ? std::string("立即解锁") : fmt::format("{}/{}", watched, needed));
}

// Works through three cases in order: the top level is reached, another line has to be opened
// first, or the upgrade is on offer. The level's record is fetched and dereferenced only after the
// top level has been ruled out, so keep that test first.
void ProduceLineUI::RefreshUpgradeInfo(int level) {
  lineLevel->SetText(fmt::format("等级.{}", level));
  const auto hideButtons = [this] {
    SetShown(upgradeGoldBtn, false);
    SetShown(upgradeDiamondBtn, false);
    SetShown(upgradeAdBtn, false);
  };
  if (level >= GameDataHelp::Instance().GetLineMaxLevel(lineID)) {
    upgradeLineUnlockInfo->SetText("最大等级");
    ShowRow(upgradeLineUnlockInfo, true);
    upgradeLinelock->SetActive(false);
    return hideButtons();
  }
  const SummonerCfg& cfg = *GameDataHelp::Instance().GetSummonerConfig(lineID, level);
  if (cfg.upgradeLine > 0 && CheckContion::HighestUnlockLevel() < cfg.upgradeLine) {
    upgradeLineUnlockInfo->SetText(fmt::format("解锁第{}层", cfg.upgradeLine));
    ShowRow(upgradeLineUnlockInfo, true);
    upgradeLinelock->SetActive(true);
    hideButtons();
    uiCheck = Check::UpgradeLine;
    return;
  }
  ShowRow(upgradeLineUnlockInfo, false);
  // An offered button starts greyed and becomes tappable only when Update finds that its condition
  // is met. uiCheck holds a single value, so when a level has more than one price the last call
  // below decides which button is polled.
  const auto offer = [this](Handle<Button> button, bool offered, Check check) {
    SetShown(button, offered);
    if (!offered) return;
    button->SetInteractable(false);
    uiCheck = check;
  };
  offer(upgradeGoldBtn, cfg.upgradeGold > 0, Check::UpgradeGold);
  if (cfg.upgradeGold > 0) upgradeGoldInfo->SetText(Gold(cfg.upgradeGold));
  offer(upgradeDiamondBtn, cfg.upgradeDiamod > 0, Check::UpgradeDiamond);
  if (cfg.upgradeDiamod > 0) upgradeDiamondInfo->SetText(std::to_string(cfg.upgradeDiamod));
  offer(upgradeAdBtn, cfg.upgradeAd > 0, Check::UpgradeAD);
}

// The figures are taken from the line at each call and aren't polled, so whatever changes the
// line's output has to call this again.
void ProduceLineUI::RefreshProduceInfo() {
  lineInfo->SetText(std::to_string(lineID));
  capacityInfo->SetText(Gold(line->MinerOutput()));
  minerNumInfo->SetText(std::to_string(line->SummonerCfg().maxNum));
  inputInfo->SetText(Gold(line->GetLineOutput()) + "/秒");
  digTimeInfo->SetText(fmt::format("{:.2f}/秒", line->MinerWorkSpeed()));
}

// Gold is read from the player directly, while diamonds, videos and the highest line go through
// the readings that the cards share.
void ProduceLineUI::Update() {
  PlayerData& player = PlayerData::Instance();
  switch (uiCheck) {
    case Check::Unlock: {
      const ProduceLineCfg& cfg = GameDataHelp::Instance().GetLineConfig(lineID);
      if (cfg.unlockGold > 0) {
        const bool affordable = cfg.unlockGold <= player.GetGold2();
        unlockGoldBtn->SetInteractable(affordable);
        // The glow invites a tap, so it goes out with the button; over a greyed face it would only blank the price.
        ShowUnlockGlow(affordable);
      }
      if (cfg.unlockDiamod > 0) unlockDiamondBtn->SetInteractable(CheckContion::Diamond() >= cfg.unlockDiamod);
      unlockADBtn->SetInteractable(CheckContion::UnlockAD());
      break;
    }
    case Check::UpgradeAD:
      upgradeAdBtn->SetInteractable(CheckContion::UpgradeAD());
      break;
    case Check::UpgradeDiamond:
      upgradeDiamondBtn->SetInteractable(CheckContion::Diamond() >= line->SummonerCfg().upgradeDiamod);
      break;
    case Check::UpgradeGold:
      upgradeGoldBtn->SetInteractable(line->SummonerCfg().upgradeGold <= player.GetGold2());
      break;
    case Check::UpgradeLine:
      if (CheckContion::HighestUnlockLevel() >= line->SummonerCfg().upgradeLine) {
        RefreshUpgradeInfo(line->Summonerlevel());
      }
      break;
    default:
      break;
  }
}

// The check is repeated at the tap because the button's state dates from the last poll and
// UnlockLine pays without asking. On a refusal nothing happens, not even the effect.
void ProduceLineUI::Unlock(ProduceLine::HandleType type) {
  if (!line->CanUnlockLine(type)) return;
  PlayUnlockEffect();
  line->UnlockLine(type);
}

void ProduceLineUI::OnGoldUnlockBtn() { Unlock(ProduceLine::HandleType::Gold); }

void ProduceLineUI::OnDiamondUnlockBtn() { Unlock(ProduceLine::HandleType::Diamond); }

void ProduceLineUI::OnAdUnlockBtn() {
  AD::Instance().ShowVideo(kUnlockVideo, Bind(this, &ProduceLineUI::OnUnlockVideo));
  PlayerData& player = PlayerData::Instance();
  Analytics::RewardBtnClickEvent("LineAdUnlock", 1, player.GetPlayerLevel(), player.GetHistoryHighestUnlockLevel());
}

void ProduceLineUI::OnUnlockVideo(bool watched) {
  if (!watched) return;
  PlayerData& player = PlayerData::Instance();
  // Counted before the line is asked, so that the question takes this video into account. If the
  // line still can't be unlocked, only the tip moves on, for example from 1/3 to 2/3.
  player.AddLineUnlockAdTimes(1);
  if (line->CanUnlockLine(ProduceLine::HandleType::AD)) {
    line->UnlockLine(ProduceLine::HandleType::AD);
    PlayUnlockEffect();
  } else {
    ShowAdTip(player.GetLineUnlockAdTimes(), GameDataHelp::Instance().GetLineConfig(lineID).unlockAd);
  }
}

void ProduceLineUI::OnGoldUpgradeBtn() {
  if (!line->CanUpgradeLine(ProduceLine::HandleType::Gold)) return;
  PlayEffect();
  line->UpgradeLine(ProduceLine::HandleType::Gold);
}

void ProduceLineUI::OnDiamondUpgradeBtn() {
  if (!line->CanUpgradeLine(ProduceLine::HandleType::Diamond)) return;
  PlayEffect();
  line->UpgradeLine(ProduceLine::HandleType::Diamond);
}

// Asks the line before the video starts, so that nobody watches one for an upgrade that can't be
// had. The upgrade itself waits for OnUpgradeVideo.
void ProduceLineUI::OnAdUpgradeBtn() {
  if (!line->CanUpgradeLine(ProduceLine::HandleType::AD)) return;
  AD::Instance().ShowVideo(kUpgradeVideo, Bind(this, &ProduceLineUI::OnUpgradeVideo));
  PlayerData& player = PlayerData::Instance();
  Analytics::RewardOpportunityEvent("UpgradeButton", 1, player.GetPlayerLevel(), player.GetHistoryHighestUnlockLevel());
}

void ProduceLineUI::OnUpgradeVideo(bool watched) {
  if (!watched) return;
  PlayEffect();
  line->UpgradeLine(ProduceLine::HandleType::AD);
}

void ProduceLineUI::OnReviveBtn() {
  line->Revive();
  PlayUnlockEffect();
}

// Sets the gold and video buttons at once, without waiting for Update. The video question goes
// straight to AD and not to the shared reading, so an answer from earlier in the frame isn't
// reused.
void ProduceLineUI::CheckUnlockBtn() {
  const ProduceLineCfg& cfg = GameDataHelp::Instance().GetLineConfig(lineID);
  const bool affordable = PlayerData::Instance().GetGold2() >= cfg.unlockGold;
  unlockGoldBtn->SetInteractable(affordable);
  ShowUnlockGlow(affordable);
  unlockADBtn->SetInteractable(AD::Instance().CanVideoAd(kUnlockVideo));
}

void ProduceLineUI::PlayEffect() {
  const Vec3 at = upgradeNode->Position();
  EffectHelp::Instance().PlayEffect(kLevelUpEffect, at, 1.5f);
  EffectHelp::Instance().PlayEffect(kShaftLevelUpEffect, upgradeNode, 2);
}

void ProduceLineUI::PlayUnlockEffect() {
  EffectHelp::Instance().PlayEffect(kUnlockEffect, GetNode().Position() - Vec3(0, 0, 1), 2);
}

// Finds the child named Effect on first need and keeps it; if there is none, nothing is shown and
// the next call searches again. Update may call this each frame, so the node is switched only when
// its state differs.
void ProduceLineUI::ShowUnlockGlow(bool shown) {
  if (!unlockGoldBtnEffect) unlockGoldBtnEffect = unlockGoldBtn->GetNode().Find("Effect");
  if (unlockGoldBtnEffect && unlockGoldBtnEffect->IsActive() != shown) unlockGoldBtnEffect->SetActive(shown);
}

}  // namespace orehold
