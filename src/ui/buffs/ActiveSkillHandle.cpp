/*
 * Runs a bar of castle skills, each spent from stock or, when none is left, bought with diamonds
 * and applied at once. An item is locked or open by castle level, and its button, price and stock
 * follow from that. About once a second Update collects the ids of the castle's buffs and switches
 * the countdowns on or off; in every frame it also moves the fill of those running. Holding an
 * item long enough shows its tip and keeps the click that ends the hold from spending anything.
 */
#include "ui/buffs/ActiveSkillHandle.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "battle/buffs/BaseBuff.h"
#include "data/config/GameDataHelp.h"
#include "data/enums/TaskType.h"
#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/analytics/Analytics.h"
#include "ui/buffs/CastleBuffs.h"
#include "ui/system/Toast.h"

namespace orehold {
namespace {

// Stands in lastTime for "nothing is held". It is only assigned and compared whole, so testing a
// float for equality works here.
constexpr float kNoPress = std::numeric_limits<float>::max();

/// The whole second of game time before which no bar rescans; shared by every bar.
struct Rescan {
  int lastTime2 = 0;
};

int& LastTime2() { return Service<Rescan>().lastTime2; }

}  // namespace

OREHOLD_TYPE(ActiveSkillHandle, Component);

void ActiveSkillHandle::Item::Describe(TypeBuilder<Item>& type) {
  type.Field("id", &Item::id)
      .Field("lockObj", &Item::lockObj)
      .Field("lockLv", &Item::lockLv)
      .Field("unlockObj", &Item::unlockObj)
      .Field("goldNode", &Item::goldNode)
      .Field("gold", &Item::gold)
      .Field("num", &Item::num)
      .Field("btn", &Item::btn)
      .Field("icon", &Item::icon)
      .Field("slider", &Item::slider)
      .Field("sliderText", &Item::sliderText)
      .Field("describe", &Item::describe)
      .Field("pos", &Item::pos);
}

void ActiveSkillHandle::Describe(TypeBuilder<ActiveSkillHandle>& type) {
  type.Field("tip", &ActiveSkillHandle::tip)
      .Field("textInfo", &ActiveSkillHandle::textInfo)
      .Field("tipName", &ActiveSkillHandle::tipName)
      .Field("tipIcon", &ActiveSkillHandle::tipIcon)
      .Field("items", &ActiveSkillHandle::items)
      .Field("pressTime", &ActiveSkillHandle::pressTime)
      .Method("OnPointerDown", &ActiveSkillHandle::OnPointerDown)
      .Method("OnPointerUp", &ActiveSkillHandle::OnPointerUp);
}

// Zero lies behind any positive game time, so the next Update rescans instead of waiting for the
// next whole second.
void ActiveSkillHandle::RescanSoon() { LastTime2() = 0; }

// Gives 0 until Init has set the configuration.
int ActiveSkillHandle::Item::BuffID() const { return cfg ? cfg->value : 0; }

// The slot is kept so that click handlers can find the item through its bar. Check needs cfg, so
// it comes last.
void ActiveSkillHandle::Item::Init(Handle<ActiveSkillHandle> bar, int index) {
  owner = bar;
  slot = index;
  cfg = &GameDataHelp::Instance().GetItemConfig(id);
  icon->sprite = Resources::Load<Sprite>(cfg->icon);
  Check();
}

void ActiveSkillHandle::Item::Check() {
  if (PlayerData::Instance().GetBattlefieldLevel() >= cfg->unlockLV) {
    // An item already open is left alone, so a castle upgrade does not hide a countdown in
    // progress or enable its button early.
    if (unlock) return;
    unlock = true;
    lockObj->SetActive(false);
    unlockObj->SetActive(true);
    slider->GetNode().SetActive(false);
    Refresh();
    return;
  }
  // Also reached when an open item's level requirement is no longer met. Clearing the flag makes
  // Refresh, CheckBuff and RefreshCD pass the item over until Check opens it again.
  unlock = false;
  unlockObj->SetActive(false);
  slider->GetNode().SetActive(false);
  lockObj->SetActive(true);
  lockLv->SetText(fmt::format("城堡 {}", cfg->unlockLV));
  btn->onClick.Clear();
}

void ActiveSkillHandle::Item::SetClick(void (Item::*action)()) {
  btn->onClick.Clear();
  // The handler holds the bar's handle and the slot instead of the item's address, and does
  // nothing once the bar is gone. It also ignores the click that ends a long press: tipShown stays
  // set after the release and is cleared by the next press.
  btn->onClick.Add([bar = owner, index = slot, action] {
    if (bar && !bar->tipShown) (bar->items.at(static_cast<std::size_t>(index)).*action)();
  });
}

// Chooses what a click does: with a stock of 3 it uses one, with 0 it shows the price and buys.
// SetClick replaces the earlier handler, so the two never both run.
void ActiveSkillHandle::Item::Refresh() {
  if (!unlock) return;
  btn->SetInteractable(true);
  const int stock = PlayerData::Instance().GetItem(id);
  const bool buying = stock <= 0;
  goldNode->SetActive(buying);
  num->GetNode().SetActive(!buying);
  if (buying) {
    gold->SetText(std::to_string(cfg->diamond));
    SetClick(&Item::OnBuy);
  } else {
    num->SetText(fmt::format("{} 次 ", stock));
    SetClick(&Item::OnUseBuff);
  }
}

void ActiveSkillHandle::Item::OnBuy() {
  PlayerData& player = PlayerData::Instance();
  // A balance equal to the price is enough. With less, nothing has been changed yet.
  if (player.GetDiamond() < cfg->diamond) return Toast::Show("钻石不足！");
  RescanSoon();
  const int balance = player.AddDiamond(-cfg->diamond);
  SendMsg(MsgType::DiamondChange);
  // Refresh enables the button and AddBuff disables it, so this order leaves it disabled while the
  // buff starts. The bought skill goes straight into effect and adds nothing to the stock.
  Refresh();
  AddBuff(cfg->value);
  Analytics::MagicConsumeEvent("ActiveSkillHandle", cfg->diamond, balance);
}

void ActiveSkillHandle::Item::OnUseBuff() {
  PlayerData& player = PlayerData::Instance();
  // Checked again at the click, as the stock may have changed since the handler was set.
  if (player.GetItem(id) <= 0) return;
  player.AddItem(id, -1);
  Refresh();
  AddBuff(cfg->value);
}

void ActiveSkillHandle::Item::AddBuff(int buffID) {
  btn->SetInteractable(false);
  CastleBuffs::Add(buffID);
  SendMsg(MsgType::TaskEvent, {TaskType::UseSkill});
}

// Shows or ends the countdown. The objects are switched only when the state changes, told by
// whether the slider is active; the fill and the number are set on each call with time left.
void ActiveSkillHandle::Item::CheckBuff(float time, float all) {
  if (!unlock) return;
  const Handle<Node> bar = &slider->GetNode();
  if (time > 0) {
    slider->fillAmount = time / all;
    // Rounded up, so the number never reads 0 while the buff runs: 7.2 seconds left of 30 show "8"
    // and a fill of 0.24.
    sliderText->SetText(std::to_string(static_cast<int>(std::ceil(time))));
    if (!bar->IsActive()) {
      bar->SetActive(true);
      btn->SetInteractable(false);
      unlockObj->SetActive(false);
    }
  } else if (bar->IsActive()) {
    bar->SetActive(false);
    btn->SetInteractable(true);
    unlockObj->SetActive(true);
  }
}

// Moves only the fill, for smooth motion between rescans; the number and the switching are left to
// CheckBuff.
void ActiveSkillHandle::Item::RefreshCD(float time, float all) {
  if (time > 0 && unlock) slider->fillAmount = time / all;
}

void ActiveSkillHandle::OnEnable() {
  Observe(this)
      .On(MsgType::ItemChange, &ActiveSkillHandle::OnItemChange)
      .On(MsgType::BattlefieldUpgrade, &ActiveSkillHandle::CheckAll)
      .On(MsgType::Revive, &ActiveSkillHandle::CheckAll, 3)
      .On(MsgType::Reborn, &ActiveSkillHandle::CheckAll, 1);
  lastTime = kNoPress;
  tip->SetActive(false);
  for (std::size_t i = 0; i < items.size(); ++i) items[i].Init(this, static_cast<int>(i));
}

void ActiveSkillHandle::OnDisable() { RemoveObservers(this); }

void ActiveSkillHandle::CheckAll() {
  for (Item& item : items) item.Check();
}

void ActiveSkillHandle::OnItemChange(MsgType, const Args& arg) {
  // The message may carry several item ids; arguments that are not integers are skipped.
  for (int i = 0; i < arg.Count(); ++i) {
    if (!arg.Is<int>(i)) continue;
    for (Item& item : items) {
      if (item.id == arg.Get<int>(i)) item.Refresh();
    }
  }
}

void ActiveSkillHandle::OnPointerDown(int pressed) {
  // Update uses index unchecked apart from at(), so a number outside the items must not get in.
  if (pressed < 0 || pressed >= static_cast<int>(items.size())) return;
  index = pressed;
  lastTime = Time::Now();
  tipShown = false;
}

void ActiveSkillHandle::OnPointerUp(int) {
  lastTime = kNoPress;
  tip->SetActive(false);
}

void ActiveSkillHandle::Update() {
  const float now = Time::Now();
  // The tip is filled once per hold, since an active tip fails the last test. With a pressTime of
  // 0.5, a press at 10 brings it up just after 10.5.
  if (lastTime != kNoPress && now > lastTime + pressTime && !tip->IsActive()) {
    const Item& pressed = items.at(static_cast<std::size_t>(index));
    textInfo->SetText(pressed.describe);
    tipName->SetText(pressed.cfg->tips);
    tipIcon->sprite = Resources::Load<Sprite>(pressed.cfg->icon);
    tip->SetLocalPosition(Vec3(pressed.pos, 0));
    tip->SetActive(true);
    tipShown = true;
  }

  if (now > static_cast<float>(LastTime2())) {
    // At 12.3 this stores 13, so the next rescan comes in the first frame after 13.
    LastTime2() = static_cast<int>(std::floor(now)) + 1;
    temp.clear();
    // Of two buffs with one id, the first in the castle's list is the one shown.
    CastleBuffs::Foreach([this](BaseBuff& buff) {
      temp.insert(buff.ID);
      return true;
    });
    for (Item& item : items) {
      const BaseBuff* running =
          temp.contains(item.BuffID()) ? CastleBuffs::FirstOf(std::vector{item.BuffID()}) : nullptr;
      if (running) {
        item.CheckBuff(running->Remain(), running->Duration);
      } else {
        // No time left ends the countdown, and the 0 is never divided by.
        item.CheckBuff(-1, 0);
      }
    }
  }
  for (Item& item : items) {
    if (!temp.contains(item.BuffID())) continue;
    // The buff is looked up again, for it may have ended since the rescan.
    if (const BaseBuff* running = CastleBuffs::FirstOf(std::vector{item.BuffID()})) {
      item.RefreshCD(running->Remain(), running->Duration);
    }
  }
}

}  // namespace orehold
