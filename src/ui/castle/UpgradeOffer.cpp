/*
 * Switches the price buttons of a level-up on or off and lets one of them follow the balance.
 * Nothing is remembered here, so the caller keeps the kind that Show returns and passes it to
 * Follow with the prices.
 */
#include "ui/castle/UpgradeOffer.h"

#include "data/save/PlayerData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/utilities/NumberConvert.h"
#include "platform/ads/ADButton.h"

namespace orehold {

OREHOLD_ENUM(UpgradeOffer::Kind, Gold, Diamond, AD, None);

UpgradeOffer::Kind UpgradeOffer::Show(double gold, int diamonds, int videos, Callback<bool> onVideo) const {
  Kind kind = Kind::None;
  goldBtn->GetNode().SetActive(gold > 0);
  if (gold > 0) {
    goldBtn->SetInteractable(false);
    goldInfo->SetText(NumberConvert::ConvertNumberToUnit(gold));
    kind = Kind::Gold;
  }
  diamondBtn->GetNode().SetActive(diamonds > 0);
  if (diamonds > 0) {
    diamondBtn->SetInteractable(false);
    diamondInfo->SetText(std::to_string(diamonds));
    kind = Kind::Diamond;
  }
  adBtn->GetNode().SetActive(videos > 0);
  // Set on each call, so a callback from an earlier offer does not linger when there is no video.
  adBtn->onPlayed = videos > 0 ? std::move(onVideo) : nullptr;
  // The last check wins: 500 gold, 20 diamonds and no video give Diamond.
  if (videos > 0) kind = Kind::AD;
  return kind;
}

void UpgradeOffer::Hide() const {
  goldBtn->GetNode().SetActive(false);
  diamondBtn->GetNode().SetActive(false);
  adBtn->GetNode().SetActive(false);
}

void UpgradeOffer::Follow(Kind kind, double gold, int diamonds) const {
  PlayerData& player = PlayerData::Instance();
  if (kind == Kind::Diamond) diamondBtn->SetInteractable(player.GetDiamond() >= diamonds);
  if (kind == Kind::Gold) goldBtn->SetInteractable(gold <= player.GetGold2());
}

}  // namespace orehold
