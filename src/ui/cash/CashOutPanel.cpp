/*
 * Shows the cash balance against the payout target and, in a second panel, adds a fixed sum to it.
 * Both work on the one balance in the player's data, which is kept in cents.
 */
#include "ui/cash/CashOutPanel.h"

#include <fmt/format.h>

#include "data/save/PlayerData.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/effects/EffectHelp.h"

namespace orehold {
namespace {

/// Dollars that can be paid out.
constexpr float kTarget = 10;
constexpr float kCollectEffectLife = 3;

}  // namespace

OREHOLD_TYPE(CashOutPanel, BaseUI);
OREHOLD_TYPE(CashPanel, BaseUI);

void CashOutPanel::Describe(TypeBuilder<CashOutPanel>& type) {
  type.Field("total_dollar", &CashOutPanel::total_dollar)
      .Field("now_dollar", &CashOutPanel::now_dollar)
      .Field("bar", &CashOutPanel::bar)
      .Field("cashout_btn", &CashOutPanel::cashout_btn);
}

void CashOutPanel::OnShow(const Args&) {
  total_dollar->SetText("$10");
  // A balance of 250 cents shows as "$2.50" and fills the bar to 0.25. The "$10" above is plain
  // text and has to be changed together with kTarget.
  const float d = static_cast<float>(PlayerData::Instance().GetDollarGet()) / 100;
  now_dollar->SetText(fmt::format("${:.2f}", d));
  bar->SetValue(d / kTarget);
}

void CashPanel::Describe(TypeBuilder<CashPanel>& type) {
  type.Field("dollar_text", &CashPanel::dollar_text)
      .Field("dollar", &CashPanel::dollar)
      .Field("get_btn", &CashPanel::get_btn)
      .Method("GetDoller", &CashPanel::GetDoller)
      .Method("CloseDoller", &CashPanel::CloseDoller);
}

void CashPanel::GetDoller() {
  PlayerData& player = PlayerData::Instance();
  // An addition that stops short of overflow, so a huge balance can't turn negative.
  player.SetDollarGet(AddWithoutWrapping(player.GetDollarGet(), dollar));
  player.AddDollarEveUsetime(1);
  EffectHelp::Instance().PlayEffect("Effect/UiEffect/P_UiEffect_CushOut_01", get_btn->Position(), kCollectEffectLife);
  Hide();
}

}  // namespace orehold
