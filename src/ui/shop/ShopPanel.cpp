/*
 * Writes the store table's prices and amounts into the labels once, when the panel is created, and
 * passes a bought row on to the GetPanel pop-up. Rows 1 to 3 are the chests and rows 4 to 6 the
 * diamonds, which decides the label lists that a row fills.
 */
#include "ui/shop/ShopPanel.h"

#include <fmt/format.h>

#include "data/config/ConfigMgr.h"
#include "data/config/RewardRecords.h"
#include "data/enums/ChestType.h"
#include "engine/widgets/Text.h"
#include "foundation/panels/UIManager.h"

namespace orehold {
namespace {

constexpr int kRows = 6;
constexpr int kFirstDiamondRow = 4;
constexpr int kPopupLayer = 8;

}  // namespace

OREHOLD_TYPE(ShopPanel, BaseUI);
OREHOLD_ENUM(ShopPanel::ShopType, ChestNormal, ChestSilver, ChestGold, Diamond1, Diamond2, Diamond3);

void ShopPanel::Describe(TypeBuilder<ShopPanel>& type) {
  type.Field("gold_texts", &ShopPanel::gold_texts)
      .Field("dimond_texts", &ShopPanel::dimond_texts)
      .Field("extra_texts", &ShopPanel::extra_texts)
      .Field("debris_texts1", &ShopPanel::debris_texts1)
      .Field("debris_texts2", &ShopPanel::debris_texts2)
      .Field("debris_texts3", &ShopPanel::debris_texts3)
      .Field("is_debug", &ShopPanel::is_debug)
      .Method("OnBuyDiamond", &ShopPanel::OnBuyDiamond);
}

void ShopPanel::OnCreate(const Args&) {
  // Row i uses entry i - 1, so the lists must stay in the order of the chest rows.
  const std::vector<Handle<Text>>* debris[] = {&debris_texts1, &debris_texts2, &debris_texts3};
  for (int i = 1; i <= kRows; ++i) {
    const StoreConfig& c = ConfigMgr::Instance().RequireConfig<StoreConfig>(i);
    gold_texts.at(i - 1)->SetText(fmt::format("{}￥", c.money));
    if (i >= kFirstDiamondRow) {
      // Row 5 fills entry 1 of both diamond lists. at() throws if the panel has fewer labels than
      // the table needs.
      dimond_texts.at(i - kFirstDiamondRow)->SetText(std::to_string(c.num.at(0)));
      extra_texts.at(i - kFirstDiamondRow)->SetText(fmt::format("送 {}", c.extra));
    } else {
      for (std::size_t j = 0; j < c.num.size(); ++j) debris[i - 1]->at(j)->SetText(std::to_string(c.num[j]));
    }
  }
}

void ShopPanel::OnBuyDiamond(int buy_id) {
  // With is_debug off the call ends here and no pop-up opens.
  if (!is_debug) return;
  UIManager::Instance().Show("GetPanel", kPopupLayer, true, true, true, {buy_id, ChestType::Shop});
}

}  // namespace orehold
