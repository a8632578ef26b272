/*
 * Previews a chest and offers a video for it, but grants nothing itself. A finished video closes
 * the panel and sends PlayerUpgradeAwardAD with the row's id, leaving the grant to whoever handles
 * that message.
 */
#include "ui/rewards/ChestAwardPanel.h"

#include "foundation/messages/MsgCenter.h"
#include "platform/ads/ADButton.h"
#include "ui/rewards/PanelArgs.h"
#include "ui/rewards/RewardList.h"

namespace orehold {

OREHOLD_TYPE(ChestAwardPanel, BaseUI);

void ChestAwardPanel::Describe(TypeBuilder<ChestAwardPanel>& type) {
  type.Field("list", &ChestAwardPanel::list)
      .Field("adBtn", &ChestAwardPanel::adBtn)
      .Field("locked", &ChestAwardPanel::locked);
}

void ChestAwardPanel::OnShow(const Args& arg) {
  chestID = ArgAs<int>(arg, 0);
  itemID = ArgAs<int>(arg, 1);
  canGet = ArgAs<bool>(arg, 2);
  playEffect = false;
  adBtn->GetNode().SetActive(canGet);
  if (locked) locked->SetActive(!canGet);
  adBtn->onPlayed = Bind(this, &ChestAwardPanel::OnADComplate);
  list->Clear();
  // ShowItem reports whether diamonds are among the contents, which decides if they fly after the
  // claim.
  playEffect = list->ShowItem(chestID, 1);
}

void ChestAwardPanel::OnADComplate(bool ret) {
  if (!ret) return;
  Hide();
  if (playEffect) SendMsg(MsgType::FlyGold, {2});
  SendMsg(MsgType::PlayerUpgradeAwardAD, {itemID});
}

void ChestAwardPanel::OnHide() { list->Clear(); }

}  // namespace orehold
