/*
 * Once a second, looks up which of its items' buffs runs on the castle and shows that buff's icon
 * and time, or hides the badge. Enabling resolves the item ids to buff ids and icons, which the
 * updates then rely on.
 */
#include "ui/buffs/TurnBuffShow.h"

#include <cmath>

#include "battle/buffs/BaseBuff.h"
#include "data/config/GameDataHelp.h"
#include "engine/core/Time.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/buffs/CastleBuffs.h"

namespace orehold {

OREHOLD_TYPE(TurnBuffShow, Component);

void TurnBuffShow::Describe(TypeBuilder<TurnBuffShow>& type) {
  type.Field("buffObj", &TurnBuffShow::buffObj)
      .Field("useBuffIcon", &TurnBuffShow::useBuffIcon)
      .Field("buffTime", &TurnBuffShow::buffTime)
      .Field("items", &TurnBuffShow::items);
}

void TurnBuffShow::OnEnable() {
  lastTime = 0;
  buffObj->SetActive(false);
  for (Item& item : items) {
    const ItemConfig& record = GameDataHelp::Instance().GetItemConfig(item.id);
    item.buffID = record.value;
    item.sprite = Resources::Load<Sprite>(record.icon);
  }
}

void TurnBuffShow::Update() {
  // At 12.4 the next refresh waits until the clock has passed 13, so the text changes about once a
  // second; lastTime 0 forces one.
  if (Time::Now() <= lastTime) return;
  lastTime = std::floor(Time::Now()) + 1;
  wheelBuffs.clear();
  for (const Item& item : items) wheelBuffs.push_back(item.buffID);
  // Of two wheel buffs the badge shows the first in the castle's list.
  const BaseBuff* running = CastleBuffs::FirstOf(wheelBuffs);
  buffID = running ? running->ID : 0;
  if (running) {
    buffTime->SetText(CastleBuffs::TimeLeft(*running));
    // The search can't miss: the running id was picked from these same items just above.
    useBuffIcon->sprite = std::ranges::find(items, buffID, &Item::buffID)->sprite;
  }
  buffObj->SetActive(buffID != 0);
}

}  // namespace orehold
