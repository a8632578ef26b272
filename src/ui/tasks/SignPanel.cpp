#include "ui/tasks/SignPanel.h"

#include "data/save/PlayerData.h"
#include "engine/widgets/Button.h"
#include "ui/tasks/SignItem.h"

namespace orehold {

OREHOLD_TYPE(SignPanel, BaseUI);

void SignPanel::Describe(TypeBuilder<SignPanel>& type) {
  type.Field("clsBtn", &SignPanel::clsBtn)
      .Field("getBtn", &SignPanel::getBtn)
      .Field("items", &SignPanel::items)
      .Method("OnGetReward", &SignPanel::OnGetReward)
      .Method("Close", &SignPanel::Close)
      .Method("Get", &SignPanel::Get);
}

int SignPanel::Today() const { return PlayerData::Instance().GetSignNum() % static_cast<int>(items.size()) + 1; }

void SignPanel::OnShow(const Args&) {
  // The day may have been claimed already, whoever opened the panel; then there is only the way out.
  const bool open = PlayerData::Instance().IsSign();
  clsBtn->SetActive(!open);
  getBtn->SetInteractable(open);
  const int signs = PlayerData::Instance().GetSignNum();
  const int n = static_cast<int>(items.size());
  // Once today's reward is taken, its tick stays on.
  const int curDay = open ? Today() : (signs - 1) % n + 2;
  for (int k = 1; k <= n; ++k) items[static_cast<std::size_t>(k - 1)]->Init(k, curDay, (open ? signs : signs - 1) < n);
}

void SignPanel::OnGetReward() {
  PlayerData& player = PlayerData::Instance();
  if (!player.IsSign()) return;
  const int curDay = Today();
  player.SetSignFlag(1);
  player.AddSignNum();
  for (const Handle<SignItem> item : items) item->OnSign(curDay);
  getBtn->SetInteractable(false);
  clsBtn->SetActive(true);
}

}  // namespace orehold
