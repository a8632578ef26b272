/*
 * Shows reborn buffs in two forms, RebornItem and the smaller AbsItem, both taking the level from
 * PlayerData and the texts and prices from RebornConfig. RebornItem caches the level in Refresh,
 * and DiamondCheck and OnClick rely on it, so Refresh must follow a change of level. AbsItem reads
 * the level anew at each use. A click on either opens the same tips panel.
 */
#include "ui/reborn/RebornItem.h"

#include <fmt/format.h>

#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/panels/UIManager.h"

namespace orehold {

OREHOLD_TYPE(RebornItem, Component);
OREHOLD_TYPE(AbsItem, Component);

// With 5 levels, 0 gives 未解锁, 3 gives 等级.3 and 5 gives 最大等级.
std::string RebornLevelText(int lv, int levels) {
  if (lv == 0) return "未解锁";
  if (lv >= levels) return "最大等级";
  return fmt::format("等级.{}", lv);
}

namespace {

void ShowDetail(int id, int lv) {
  UIManager::Instance().Show("RebornTipsPanel", UIManager::kDefaultLayer, true, true, true, {id, lv});
}

}  // namespace

void RebornItem::Describe(TypeBuilder<RebornItem>& type) {
  type.Field("buffName", &RebornItem::buffName)
      .Field("level", &RebornItem::level)
      .Field("icon", &RebornItem::icon)
      .Field("gold", &RebornItem::gold)
      .Field("tip", &RebornItem::tip)
      .Method("OnClick", &RebornItem::OnClick);
}

void RebornItem::Init(int buffId) {
  id = buffId;
  cfg = GameDataHelp::Instance().GetRebornConfig(id);
  icon->sprite = Resources::Load<Sprite>(cfg->icon);
  buffName->SetText(cfg->title);
  Refresh();
}

void RebornItem::Refresh() {
  lv = PlayerData::Instance().GetRebornLevel(id);
  const int levels = static_cast<int>(cfg->attribute.size());
  gold->GetNode().SetActive(lv < levels);
  // Prices are indexed by the present level: at level 2, diamond[2] is the price of level 3. The
  // diamond list needs an entry for each one in attribute, or at() throws.
  if (lv < levels) gold->SetText(std::to_string(cfg->diamond.at(static_cast<std::size_t>(lv))));
  level->SetText(RebornLevelText(lv, levels));
}

void RebornItem::DiamondCheck(int diamond) {
  // The level test comes first, so at the top level no price is looked up and the tip is hidden.
  tip->SetActive(lv < static_cast<int>(cfg->attribute.size()) &&
                 diamond >= cfg->diamond.at(static_cast<std::size_t>(lv)));
}

void RebornItem::OnClick() { ShowDetail(id, lv); }

void AbsItem::Describe(TypeBuilder<AbsItem>& type) {
  type.Field("level", &AbsItem::level)
      .Field("gold", &AbsItem::gold)
      .Field("icon", &AbsItem::icon)
      .Field("id", &AbsItem::id)
      .Method("OnClick", &AbsItem::OnClick);
}

void AbsItem::Init(int buffId) {
  // Storing the id also makes OnEnable run Init again whenever the item is enabled.
  id = buffId;
  cfg = GameDataHelp::Instance().GetRebornConfig(id);
  icon->sprite = Resources::Load<Sprite>(cfg->icon);
  Refresh();
}

void AbsItem::Refresh() {
  const int lv = PlayerData::Instance().GetRebornLevel(id);
  level->SetText(fmt::format("等级.{}", lv));
  // The number of prices sets the limit here, and level 0 reads 等级.0 instead of 未解锁.
  const bool more = lv < static_cast<int>(cfg->diamond.size());
  gold->GetNode().SetActive(more);
  if (more) gold->SetText(std::to_string(cfg->diamond[static_cast<std::size_t>(lv)]));
}

void AbsItem::OnClick() { ShowDetail(id, PlayerData::Instance().GetRebornLevel(id)); }

}  // namespace orehold
