/*
 * Shows a single item and grants it when the player takes it. OnShow loads the item's count and
 * hides the take button for wait_time seconds, while the video button is there from the start. A
 * finished video only doubles the count on display; the grant itself happens in Get, which OnGet
 * calls before hiding the panel.
 */
#include "ui/rewards/RewardPanel.h"

#include <fmt/format.h>

#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "economy/modifiers/CastleLink.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/timing/Timer.h"
#include "platform/ads/AD.h"
#include "platform/ads/ADButton.h"
#include "platform/analytics/Analytics.h"
#include "ui/rewards/PanelArgs.h"

namespace orehold {
namespace {

constexpr std::string_view kScene = "RewardPanel";

}  // namespace

OREHOLD_TYPE(RewardPanel, BaseUI);

void RewardPanel::Describe(TypeBuilder<RewardPanel>& type) {
  type.Field("btn", &RewardPanel::btn)
      .Field("icon", &RewardPanel::icon)
      .Field("numText", &RewardPanel::numText)
      .Field("tip", &RewardPanel::tip)
      .Field("adBtn", &RewardPanel::adBtn)
      .Field("wait_time", &RewardPanel::wait_time)
      .Method("OnGet", &RewardPanel::OnGet);
}

void RewardPanel::OnShow(const Args& arg) {
  id = ArgAs<int>(arg, 0);
  adBtn->GetNode().SetActive(true);
  adBtn->onPlayed = Bind(this, &RewardPanel::OnADComplate);
  Init();
  playerLevel = PlayerData::Instance().GetPlayerLevel();
  historyHighestUnlockLevel = PlayerData::Instance().GetHistoryHighestUnlockLevel();
  Analytics::RewardOpportunityEvent(std::string(kScene), AD::Instance().CanVideoAd("video_Turntable") ? 1 : 0,
                                    playerLevel, historyHighestUnlockLevel);
  btn->SetActive(false);
  // A timer left from an earlier showing would reveal the button too soon, so it is removed before
  // a new one is set.
  Timer::Instance().RemoveTimer(timer);
  timer = Timer::Instance().AddTimer(wait_time, Bind(this, &RewardPanel::ShowBtn));
}

void RewardPanel::Init() {
  const ItemConfig& item = GameDataHelp::Instance().GetItemConfig(id);
  icon->sprite = Resources::Load<Sprite>(item.icon);
  // num is what will be granted and may be doubled, while single keeps the table's count for the
  // analytics. Setting both here also undoes a doubling from an earlier showing.
  num = single = item.num;
  numText->SetText(fmt::format("×{}", num));
  tip->SetText(item.tips);
}

void RewardPanel::ShowBtn() { btn->SetActive(true); }

void RewardPanel::OnADComplate(bool ret) {
  if (ret) {
    num *= 2;
    numText->SetText(fmt::format("×{}", num));
  } else {
    // After a failed video the button is shown again for another try.
    adBtn->GetNode().SetActive(true);
  }
  Analytics::RewardBtnClickEvent(std::string(kScene), 1, playerLevel, historyHighestUnlockLevel);
}

void RewardPanel::OnGet() {
  Get();
  Hide();
}

void RewardPanel::Get() {
  const ItemConfig& item = GameDataHelp::Instance().GetItemConfig(id);
  PlayerData& player = PlayerData::Instance();
  switch (item.type) {
    case ItemType::Prop:
      player.AddItem(id, num);
      SendMsg(MsgType::ItemChange, {id});
      break;
    case ItemType::Buff:
      // A buff is given once per unit of num, so a doubled reward applies it twice as often.
      // Without a current castle nothing is applied.
      if (CastleLink* castle = CastleLink::Current()) {
        for (int i = 0; i < num; ++i) castle->GiveBuff(item.value);
      }
      break;
    case ItemType::Gold:
      player.AddGold(num);
      SendMsg(MsgType::GoldChange);
      // The event carries the multiple rather than the amount: 100 gold from a base of 50 is
      // logged as 2. The test keeps a base of 0 from being a divisor.
      Analytics::CoinProduceEvent(std::string(kScene), single > 0 ? num / single : num, playerLevel,
                                  historyHighestUnlockLevel);
      break;
    case ItemType::Diamond: {
      const int balance = player.AddDiamond(num);
      SendMsg(MsgType::DiamondChange);
      Analytics::MagicProduceEvent(std::string(kScene), num, balance);
      break;
    }
    // Items of other types close the panel without granting anything.
    default:
      break;
  }
}

}  // namespace orehold
