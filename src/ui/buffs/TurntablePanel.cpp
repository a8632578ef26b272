/*
 * Runs the lucky wheel from the spin to the buff it grants. A click on the free spin or a watched
 * video leads to Rotate, which draws the slot and starts the tween; the tween's end shows the
 * effect and starts a timer, and the timer grants the buff. isPause is true while the wheel rests
 * and stays false from the draw until the grant, which keeps a second spin from changing the slot
 * in between. Apart from that, Update refreshes the running buff's icon and time once a second.
 */
#include "ui/buffs/TurntablePanel.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/buffs/BaseBuff.h"
#include "data/config/GameDataHelp.h"
#include "data/enums/TaskType.h"
#include "data/save/PlayerData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/drawing/Sprite.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/timing/Timer.h"
#include "platform/ads/AD.h"
#include "platform/ads/ADButton.h"
#include "platform/analytics/Analytics.h"
#include "ui/buffs/CastleBuffs.h"

namespace orehold {
namespace {

// Sent with both the opportunity and the click event, so that the two are reported under the same
// name.
constexpr std::string_view kScene = "TurntablePanel";

}  // namespace

OREHOLD_TYPE(TurntablePanel, BaseUI);

void TurntablePanel::Item::Describe(TypeBuilder<Item>& type) {
  type.Field("id", &Item::id).Field("numText", &Item::numText).Field("icon", &Item::icon);
}

void TurntablePanel::Describe(TypeBuilder<TurntablePanel>& type) {
  type.Field("wheelNode", &TurntablePanel::wheelNode)
      .Field("animation", &TurntablePanel::animation)
      .Field("effect", &TurntablePanel::effect)
      .Field("wheelBtn", &TurntablePanel::wheelBtn)
      .Field("adBtn", &TurntablePanel::adBtn)
      .Field("closeBtn", &TurntablePanel::closeBtn)
      .Field("lockObj", &TurntablePanel::lockObj)
      .Field("unlockObj", &TurntablePanel::unlockObj)
      .Field("useBuffIcon", &TurntablePanel::useBuffIcon)
      .Field("buffTime", &TurntablePanel::buffTime)
      .Field("items", &TurntablePanel::items)
      .Field("cyclesNum", &TurntablePanel::cyclesNum)
      .Field("duration", &TurntablePanel::duration)
      .Field("delay", &TurntablePanel::delay)
      .Method("OnClickedRotate", &TurntablePanel::OnClickedRotate)
      .Method("Test", &TurntablePanel::Test);
}

// The count goes up with the free spin's click, so the first click of a count of 0 uses it up;
// video spins leave the count alone.
bool TurntablePanel::FreeSpinLeft() const { return PlayerData::Instance().GetTurntabTimes() <= 0; }

void TurntablePanel::OnShow(const Args&) {
  isPause = true;
  lastTime = 0;
  wheelBtn->SetInteractable(FreeSpinLeft());
  effect->SetActive(false);
  lockObj->SetActive(true);
  unlockObj->SetActive(false);
  // The marks now say that no buff runs; the rescan must not take a buff of the last showing as already marked.
  buffID = 0;
  adBtn->onPlayed = Bind(this, &TurntablePanel::OnADComplate);
  // The video button asks this before it acts on a click, so no video is started for a wheel that
  // is still turning.
  adBtn->clickCheck = [self = Handle<TurntablePanel>(this)] { return self && self->isPause; };
  for (Item& item : items) {
    const ItemConfig& record = GameDataHelp::Instance().GetItemConfig(item.id);
    item.sprite = Resources::Load<Sprite>(record.icon);
    if (item.icon) item.icon->sprite = item.sprite;
    item.numText->SetText(fmt::format("{}×", record.num));
    // The item's value is the id of the buff it grants; Complate and ShowRunningBuff both work
    // with this id.
    item.buffID = record.value;
  }
  PlayerData& player = PlayerData::Instance();
  playerLevel = player.GetPlayerLevel();
  historyHighestUnlockLevel = player.GetHistoryHighestUnlockLevel();
  Analytics::RewardOpportunityEvent(std::string(kScene), AD::Instance().CanVideoAd("video_Turntable") ? 1 : 0,
                                    playerLevel, historyHighestUnlockLevel);
}

void TurntablePanel::OnClickedRotate() {
  // The free spin is spent on the click, and a turning wheel takes none.
  if (!isPause || !FreeSpinLeft()) return;
  PlayerData::Instance().SetTurntabTimes(PlayerData::Instance().GetTurntabTimes() + 1);
  Rotate();
  Analytics::VantorEvent(Analytics::EventType::game_turntable_turn);
  SendMsg(MsgType::TaskEvent, {TaskType::TurnEveryReward});
}

// A video that did not count turns nothing, and Rotate still ignores a good one if the wheel is
// already turning.
void TurntablePanel::OnADComplate(bool ret) {
  if (ret) Rotate();
  SendMsg(MsgType::TaskEvent, {TaskType::TurnEveryReward});
  Analytics::RewardBtnClickEvent(std::string(kScene), 1, playerLevel, historyHighestUnlockLevel);
}

void TurntablePanel::Test() {
  isPause = true;
  Rotate();
}

// Draws the slot before the wheel moves, so the animation merely leads to a result that is already
// fixed.
void TurntablePanel::Rotate() {
  if (!isPause || items.empty()) return;
  if (animation) animation->Play();
  effect->SetActive(false);
  isPause = false;
  const int n = static_cast<int>(items.size());
  // The remainder keeps the slot within the list: from slot 6 of 8, a draw of 5 gives 11 % 8 = 3.
  // With 3 cycles the angle is then 3 * 360 + 3 * 45 = 1215 degrees.
  rotNum = (rotNum + Random().Range(0, n)) % n;
  const float angle = static_cast<float>(cyclesNum * 360 + rotNum * (360 / n));
  Tweens::Rotate(wheelNode, Vec3(0, 0, angle), duration)
      .SetEase(Ease::OutQuad)
      .OnComplete(Bind(this, &TurntablePanel::OnComplate));
}

// The wheel has stopped, but isPause stays false during the delay, so rotNum still names the drawn
// slot when the reward comes.
void TurntablePanel::OnComplate() {
  effect->SetActive(true);
  Timer::Instance().AddTimer(delay, 1, Bind(this, &TurntablePanel::Complate));
}

void TurntablePanel::Complate() {
  isPause = true;
  closeBtn->SetInteractable(true);
  wheelBtn->SetInteractable(FreeSpinLeft());
  const Item& slot = items.at(static_cast<std::size_t>(rotNum));
  CastleBuffs::Add(slot.buffID);
  Analytics::VantorEvent(Analytics::EventType::game_turntable_reult, 0, {}, {}, std::to_string(slot.id));
  // Makes the next Update rescan at once, so the new buff shows without waiting for the next
  // second.
  lastTime = 0;
}

void TurntablePanel::HideEffect() { effect->SetActive(false); }

void TurntablePanel::Update() {
  // Repeated on every frame of the turn, and so also during the delay before the reward; Complate
  // gives the wheel and close buttons back.
  if (!isPause) {
    wheelBtn->SetInteractable(false);
    closeBtn->SetInteractable(false);
    adBtn->SetInteractable(false);
  }
  if (Time::Now() <= lastTime) return;
  lastTime = std::floor(Time::Now()) + 1;
  ShowRunningBuff();
}

void TurntablePanel::ShowRunningBuff() {
  std::vector<int> wheelBuffs;
  for (const Item& item : items) wheelBuffs.push_back(item.buffID);
  const BaseBuff* running = CastleBuffs::FirstOf(wheelBuffs);
  if (running) {
    buffTime->SetText(CastleBuffs::TimeLeft(*running));
    const auto slot = std::ranges::find(items, running->ID, &Item::buffID);
    if (slot != items.end()) useBuffIcon->sprite = slot->sprite;
  }
  const int now = running ? running->ID : 0;
  // The marks are switched just when "some buff runs" changes. Going from buff 0 to 12 swaps them,
  // while 12 to 15 changes only the icon and the time.
  if ((now != 0) != (buffID != 0)) {
    lockObj->SetActive(now == 0);
    unlockObj->SetActive(now != 0);
  }
  buffID = now;
}

}  // namespace orehold
