/*
 * Pays diamonds for ending the current run and lists the buffs that diamonds buy. OnShow fixes the
 * reward and the player level for the whole showing, and both the plain button and the video
 * button lead to Choose, which pays at once, starts the animation and sets a timer. The Reborn
 * message goes out from SendReborn alone, reached by that timer or by the application pausing, and
 * the choosing flag joins the two halves. Diamond changes only raise a flag, which Update turns
 * into a redraw.
 */
#include "ui/reborn/RebornPanel.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "battle/world/GameWorld.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/widgets/Text.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/presentation/RiggetAnimationTool.h"
#include "foundation/timing/Timer.h"
#include "platform/ads/AD.h"
#include "platform/ads/ADButton.h"
#include "platform/analytics/Analytics.h"
#include "ui/reborn/RebornItem.h"
#include "ui/system/Toast.h"

namespace orehold {
namespace {

constexpr std::string_view kScene = "RebornPanel";
// Seconds from the payment to the Reborn message. It is shorter than kTunnelLife, so the tunnel
// effect has not yet run out when the message goes.
constexpr float kRebornDelay = 3.4f;
constexpr float kTunnelLife = 4;
/// The level that each reborn needs, by the reborns done before it.
constexpr int kGate[] = {10, 30, 50, 80, 100, 120, 140, 160, 180, 200};

}  // namespace

OREHOLD_TYPE(RebornPanel, BaseUI);

void RebornPanel::Describe(TypeBuilder<RebornPanel>& type) {
  // The key "template" maps to the member original, because template is a reserved word in C++.
  type.Field("skeleton", &RebornPanel::skeleton)
      .Field("rebornShow", &RebornPanel::rebornShow)
      .Field("rebornShow2", &RebornPanel::rebornShow2)
      .Field("adText", &RebornPanel::adText)
      .Field("diamondShow", &RebornPanel::diamondShow)
      .Field("adBtn", &RebornPanel::adBtn)
      .Field("effectRoot", &RebornPanel::effectRoot)
      .Field("tips", &RebornPanel::tips)
      .Field("template", &RebornPanel::original)
      .Method("OnReborn", &RebornPanel::OnReborn)
      .Method("OnOpenTips", &RebornPanel::OnOpenTips)
      .Method("OnCloseTips", &RebornPanel::OnCloseTips);
}

bool RebornPanel::Check() {
  PlayerData& player = PlayerData::Instance();
  // Only buffs already owned are looked at, so one that could merely be unlocked does not count.
  // An id without a table row is passed over.
  for (const int id : player.GetRebornBuffList()) {
    const RebornConfig* record = GameDataHelp::Instance().GetRebornConfig(id);
    if (!record) continue;
    const int k = player.GetRebornLevel(id);
    if (k + 1 < static_cast<int>(record->diamond.size()) &&
        player.GetDiamond() >= record->diamond[static_cast<std::size_t>(k)]) {
      return true;
    }
  }
  return false;
}

// Example: battlefield level 10, player level 20, highest unlock 3, summoner levels adding up to 7
// and 5 reborns give 50 + 20 + 9 + 1.4 - 30 = 50.4, rounded up to 51. The deduction stops growing
// at three reborns, and the result is never below 0.
int RebornPanel::GetRebornDiamond() {
  PlayerData& player = PlayerData::Instance();
  const int h = player.GetHighestUnlockLevel();
  int s = 0;
  for (int line = 1; line <= h; ++line) s += player.GetSummonerLevel(line);
  // The balance is reckoned in single precision, step by step.
  float sum = static_cast<float>(5 * player.GetBattlefieldLevel()) + static_cast<float>(player.GetPlayerLevel());
  sum = sum + static_cast<float>(3 * h);
  sum = sum + static_cast<float>(s) * 0.2f;
  sum = sum - static_cast<float>(10 * std::min(3, player.GetRebornTimes()));
  return std::max(0, static_cast<int>(std::ceil(sum)));
}

// No reborns done gives 10 and nine give 200. From the tenth on the table has run out, and the 0
// returned lets any level through.
int RebornPanel::RequiredLevel(int rebornTimes) {
  return rebornTimes >= 0 && rebornTimes < static_cast<int>(std::size(kGate)) ? kGate[rebornTimes] : 0;
}

bool RebornPanel::CheckReborn() const {
  const int required = RequiredLevel(PlayerData::Instance().GetRebornTimes());
  // The level is the one read in OnShow, while the reborn count is read afresh on each call.
  if (playerLevel >= required) return true;
  Toast::Show(fmt::format("{}级后可重生", required));
  return false;
}

void RebornPanel::OnCreate(const Args&) {
  pool.CreatePool(original);
  // A returned row is hidden here, and CreateItem makes it visible again after Init has filled it.
  pool.Recycled = [](Handle<RebornItem> row) { row->GetNode().SetActive(false); };
}

void RebornPanel::OnEnable() {
  Observe(this)
      .On(MsgType::DiamondChange, &RebornPanel::OnDiamondChange)
      .On(MsgType::RebornChange, &RebornPanel::OnRebornChange);
}

void RebornPanel::OnDisable() {
  RemoveObservers(this);
  ClearItem();
}

void RebornPanel::OnShow(const Args&) {
  // The diamond counter is not written in this method; the flag makes the next Update do it.
  refreshGold = true;
  reborn = GetRebornDiamond();
  rebornShow->SetText(std::to_string(reborn));
  rebornShow2->SetText(std::to_string(reborn));
  adText->SetText(fmt::format("额外获取{}钻石", reborn));
  tips->SetActive(false);
  RiggetAnimationTool::PlayAnimation(skeleton, "idle", true);
  PlayerData& player = PlayerData::Instance();
  playerLevel = player.GetPlayerLevel();
  historyHighestUnlockLevel = player.GetHistoryHighestUnlockLevel();

  // Rows of an earlier showing go back to the pool first, or the list would hold each buff twice.
  ClearItem();
  // The table's size serves as its last id, so the buff ids must run from 1 without gaps.
  const int count = ConfigMgr::Instance().GetConfigSize<RebornConfig>();
  for (int id = 1; id <= count; ++id) CreateItem(id);
  for (const Handle<RebornItem> row : items) row->DiamondCheck(player.GetDiamond());

  adBtn->onPlayed = Bind(this, &RebornPanel::OnADComplate);
  // Turns the click down before a video is spent on a reborn that cannot happen. The handle is
  // tested first because the button may call this after the panel is gone.
  adBtn->clickCheck = [self = Handle<RebornPanel>(this)] { return self && !self->choosing && self->CheckReborn(); };
  Analytics::RewardOpportunityEvent(std::string(kScene), AD::Instance().CanVideoAd("video_RebornTips") ? 1 : 0,
                                    playerLevel, historyHighestUnlockLevel);
}

void RebornPanel::CreateItem(int id) {
  const Handle<RebornItem> row = pool.Spawn();
  row->Init(id);
  // Moving each row to the end keeps the rows in id order, whichever order the pool hands them out
  // in.
  row->GetNode().SetAsLastSibling();
  row->GetNode().SetActive(true);
  items.push_back(row);
}

void RebornPanel::ClearItem() {
  for (const Handle<RebornItem> row : std::exchange(items, {})) pool.Recycle(row);
}

void RebornPanel::Update() {
  // Several diamond changes between two updates cost a single redraw, since the flag is cleared as
  // it is read.
  if (!std::exchange(refreshGold, false)) return;
  const int diamonds = PlayerData::Instance().GetDiamond();
  diamondShow->SetText(std::to_string(diamonds));
  for (const Handle<RebornItem> row : items) row->DiamondCheck(diamonds);
}

void RebornPanel::Refresh(int id) {
  for (const Handle<RebornItem> row : items) {
    if (row->ID() == id) row->Refresh();
  }
}

// The first argument is the buff's id, as RebornTipsPanel::OnClick sends it.
void RebornPanel::OnRebornChange(MsgType, const Args& arg) { Refresh(arg.Get<int>(0)); }

void RebornPanel::OnReborn() {
  // The world resets the run only when the reborn is sent: a second choice before then would pay twice.
  if (choosing || !CheckReborn()) return;
  Choose(reborn);
}

// The conditions are tested again because the video ends some time after the click. With 40
// diamonds on show a finished video pays 80, the plain 40 and the extra 40 that the button
// promises. An unfinished one pays nothing, but the click is still logged.
void RebornPanel::OnADComplate(bool ret) {
  if (choosing || !CheckReborn()) return;
  if (ret) Choose(2 * reborn);
  Analytics::RewardBtnClickEvent(std::string(kScene), 1, playerLevel, historyHighestUnlockLevel);
}

void RebornPanel::Choose(int amount) {
  // Raised before anything is paid, so that neither button can pay a second time during the
  // animation.
  choosing = true;
  tips->SetActive(false);
  PlayerData& player = PlayerData::Instance();
  const int balance = player.AddDiamond(amount);
  SendMsg(MsgType::DiamondChange);
  EffectHelp::Instance().PlayEffect("Effect/UiEffect/P_UiEffect_TimeTunnel_01", effectRoot->Position(), kTunnelLife);
  RiggetAnimationTool::PlayAnimation(skeleton, "attack", false);
  if (const Handle<GameWorld> world = GameWorld::Existing()) world->IsReborning = true;
  player.SetRebornBuffTime(player.GetRebornBuffTime() + 1);
  rebornTimer = Timer::Instance().AddTimer(kRebornDelay, Bind(this, &RebornPanel::SendReborn));
  Analytics::MagicProduceEvent(std::string(kScene), amount, balance);
  // Logged before the Reborn message is sent, so the figures describe the run that is ending.
  Analytics::DrainNodeEvent(player.GetRebornTimes(), player.GetPlayerLevel(), player.GetBattlefieldLevel(),
                            player.GetHighestUnlockLevel(), player.GetMonsterAllBatch(), player.GetDiamond());
}

void RebornPanel::SendReborn() {
  // Both the timer and a pause may arrive here. Clearing the flag while testing it lets the first
  // one through and turns the second into nothing.
  if (!std::exchange(choosing, false)) return;
  // After a pause the timer is still pending and has to be dropped.
  Timer::Instance().RemoveTimer(std::exchange(rebornTimer, 0));
  SendMsg(MsgType::Reborn);
  Hide();
}

void RebornPanel::OnApplicationPause(bool paused) {
  // The diamonds are already paid while the animation plays. A game closed now must not keep them and the run as
  // well, so the reset comes at once and is written with them.
  if (!paused || !choosing) return;
  SendReborn();
  if (const Handle<GameWorld> world = GameWorld::Existing()) world->SaveAll();
}

void RebornPanel::OnOpenTips() { tips->SetActive(true); }

void RebornPanel::OnCloseTips() { tips->SetActive(false); }

}  // namespace orehold
