/*
 * Shows one day's reward in the sign-in cycle and grants it when that day is claimed. Init has to
 * run first: it picks the reward row that OnSign later pays out, and sets the tick and the marker
 * from the current day. SignPanel calls both on its items, passing the same current day to each.
 */
#include "ui/tasks/SignItem.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/enums/ChestType.h"
#include "data/save/PlayerData.h"
#include "economy/items/ItemHelp.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/panels/UIManager.h"

namespace orehold {
namespace {

/// Later cycles take the rewards a week further down the table.
constexpr int kLaterCycle = 7;
constexpr int kPopupLayer = 8;

}  // namespace

OREHOLD_TYPE(SignItem, Component);

void SignItem::Describe(TypeBuilder<SignItem>& type) {
  type.Field("day", &SignItem::day)
      .Field("icon", &SignItem::icon)
      .Field("num", &SignItem::num)
      .Field("icon2", &SignItem::icon2)
      .Field("num2", &SignItem::num2)
      .Field("check", &SignItem::check)
      .Field("today", &SignItem::today);
}

void SignItem::Init(int itemDay, int curDay, bool first) {
  day = itemDay;
  // Day 3 reads row 3 in the first cycle and row 3 + 7 = 10 in later ones.
  config = &ConfigMgr::Instance().RequireConfig<DayRewardConfig>(first ? day : day + kLaterCycle);
  const GameDataHelp& data = GameDataHelp::Instance();
  const ItemConfig& item = data.GetItemConfig(config->itemId);
  // Four values are two pairs of item id and count: {11, 2, 12, 5} shows two of item 11 and five
  // of item 12. With any other length the item shows its own icon and the day's count.
  const bool pair = item.values.size() == 4;
  if (pair) {
    icon->sprite = Resources::Load<Sprite>(data.GetItemConfig(item.values[0]).icon);
    num->SetText(std::to_string(item.values[1]));
    icon2->sprite = Resources::Load<Sprite>(data.GetItemConfig(item.values[2]).icon);
    num2->SetText(std::to_string(item.values[3]));
  } else {
    icon->sprite = Resources::Load<Sprite>(item.icon);
    num->SetText(std::to_string(config->num));
  }
  if (icon2) icon2->GetNode().SetActive(pair);
  if (num2) num2->GetNode().SetActive(pair);
  // Once today is claimed, SignPanel passes the day after it, so the claimed day is ticked too.
  check->SetActive(day < curDay);
  if (today) today->SetActive(day == curDay && PlayerData::Instance().IsSign());
}

void SignItem::OnSign(int curDay) {
  // SignPanel calls this on all its items, and the ones for other days drop out here.
  if (day != curDay || !config) return;
  ItemHelp::Instance().UseItem(config->itemId, config->num, true);
  check->SetActive(true);
  if (today) today->SetActive(false);
  UIManager::Instance().Show("GetPanel", kPopupLayer, true, true, true,
                             {config->itemId, ChestType::Fight, config->num});
}

}  // namespace orehold
