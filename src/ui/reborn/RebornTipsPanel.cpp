/*
 * Shows one buff at its present level and sells the next one. OnShow stores the id and level it is
 * given, and Refresh derives the texts, the visible buttons and the price from the table. OnClick
 * relies on that price, stores the purchase, calls Refresh for the new level and then sends
 * messages so that other panels can follow.
 */
#include "ui/reborn/RebornTipsPanel.h"

#include <fmt/format.h>

#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "engine/audio/AudioSource.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/analytics/Analytics.h"
#include "ui/reborn/RebornItem.h"
#include "ui/rewards/PanelArgs.h"
#include "ui/system/Toast.h"

namespace orehold {

OREHOLD_TYPE(RebornTipsPanel, BaseUI);

void RebornTipsPanel::Describe(TypeBuilder<RebornTipsPanel>& type) {
  type.Field("title", &RebornTipsPanel::title)
      .Field("level", &RebornTipsPanel::level)
      .Field("tip", &RebornTipsPanel::tip)
      .Field("gold", &RebornTipsPanel::gold)
      .Field("icon", &RebornTipsPanel::icon)
      .Field("btn", &RebornTipsPanel::btn)
      .Field("unlockObj", &RebornTipsPanel::unlockObj)
      .Field("upgradeObj", &RebornTipsPanel::upgradeObj)
      .Method("OnClick", &RebornTipsPanel::OnClick);
}

void RebornTipsPanel::OnShow(const Args& arg) {
  id = ArgAs<int>(arg, 0);
  // OnClick counts up from this number and saves the result, so the opener must pass the buff's
  // current level.
  lv = ArgAs<int>(arg, 1);
  // Checked, for the id may come from outside the game: a buff that the table lacks is an error, not a crash.
  const RebornConfig& record = GameDataHelp::Instance().GameConfig().rebornConfig.Row(id);
  icon->sprite = Resources::Load<Sprite>(record.icon);
  title->SetText(record.title);
  Refresh(lv);
}

// The length of attribute is the top level. With 5 entries, level 0 offers the unlock, levels 1 to
// 4 offer the upgrade, and level 5 hides the button and sets the price to -1.
void RebornTipsPanel::Refresh(int newLevel) {
  lv = newLevel;
  const RebornConfig& record = GameDataHelp::Instance().GameConfig().rebornConfig.Row(id);
  const int n = static_cast<int>(record.attribute.size());
  level->SetText(RebornLevelText(lv, n));
  unlockObj->SetActive(lv == 0);
  upgradeObj->SetActive(lv > 0 && lv < n);
  btn->SetActive(lv < n);
  // Level 1 uses entry 0 and level 3 uses entry 2. A locked buff also uses entry 0, which previews
  // its first level. A stored 250 is shown as 2.5.
  const int value = record.attribute.at(static_cast<std::size_t>(std::max(lv - 1, 0)));
  tip->SetText(fmt::format(fmt::runtime(record.tips), static_cast<float>(value) / 100));
  if (lv >= n) {
    price = -1;
    gold->SetText("");
    return;
  }
  // Entry lv is the price of going from lv to lv + 1, so the table needs a price for each level
  // below the top; at() throws if one is missing.
  price = record.diamond.at(static_cast<std::size_t>(lv));
  gold->SetText(std::to_string(price));
}

void RebornTipsPanel::OnClick() {
  PlayerData& player = PlayerData::Instance();
  if (price < 0) return;
  if (player.GetDiamond() < price) return Toast::Show("钻石不足！");
  if (lv == 0) {
    // The list is changed as a copy and then saved, and the search keeps an id from being entered
    // twice.
    std::vector<int> owned = player.GetRebornBuffList();
    if (std::ranges::find(owned, id) == owned.end()) owned.push_back(id);
    player.SaveRebornBuffList(owned);
  }
  ++lv;
  // Refresh replaces price with that of the following level, so the amount paid is kept for the
  // analytics event.
  const int paid = price;
  const int balance = player.AddDiamond(-paid);
  player.SetRebornLevel(id, lv);
  Refresh(lv);
  if (const Handle<AudioSource> sound = btn->GetComponent<AudioSource>()) sound->Play();
  EffectHelp::Instance().PlayEffect("Effect/UiEffect/P_Effect_RebornTipsPanel_Effect_01", icon->GetNode().Position(),
                                    0.5f);
  // Sent once the balance and level are stored, so that observers read the new values.
  SendMsg(MsgType::DiamondChange);
  SendMsg(MsgType::RebornChange, {id});
  Analytics::MagicConsumeEvent("RebornTipsPanel", paid, balance);
}

}  // namespace orehold
