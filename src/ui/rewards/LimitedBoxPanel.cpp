/*
 * Shows a randomly drawn chest with a countdown and hands it over once its time has passed. The
 * drawn id lives outside the panel, in a service, so closing and reopening shows the same chest.
 * OnShow draws only if none is pending, Update keeps the clock going, and OnGetBtn grants the
 * chest and clears the id for the next draw.
 */
#include "ui/rewards/LimitedBoxPanel.h"

#include <fmt/format.h>

#include "data/save/PlayerData.h"
#include "economy/items/ItemHelp.h"
#include "engine/core/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/utilities/Util.h"
#include "ui/rewards/PanelArgs.h"
#include "ui/rewards/RewardList.h"

namespace orehold {
namespace {

/// The chest that waits, kept for the run.
struct PendingLimitedChest {
  int id = 0;
};

}  // namespace

OREHOLD_TYPE(LimitedBoxPanel, BaseUI);

void LimitedBoxPanel::Describe(TypeBuilder<LimitedBoxPanel>& type) {
  type.Field("list", &LimitedBoxPanel::list)
      .Field("ids", &LimitedBoxPanel::ids)
      .Field("time", &LimitedBoxPanel::time)
      .Field("tip", &LimitedBoxPanel::tip)
      .Field("getBtn", &LimitedBoxPanel::getBtn)
      .Method("OnGetBtn", &LimitedBoxPanel::OnGetBtn);
}

int& LimitedBoxPanel::PendingChest() { return Service<PendingLimitedChest>().id; }

void LimitedBoxPanel::OnShow(const Args& arg) {
  playEffect = false;
  getTime = ArgAs<int>(arg, 0);
  int& id = PendingChest();
  if (id == 0) id = ids.at(static_cast<std::size_t>(Random().Range(0, static_cast<int>(ids.size()))));
  const int now = Util::CurrentTimeToSeconds();
  if (getTime >= now) tip->SetText("稍后再说");
  ShowTime(now);
  list->Clear();
  playEffect = list->ShowItem(id, 1);
  // The button stays dead until the entries have scaled in, when EnableGet wakes it.
  getBtn->SetInteractable(false);
  list->ScaleIn(Bind(this, &LimitedBoxPanel::EnableGet));
}

void LimitedBoxPanel::EnableGet() { getBtn->SetInteractable(true); }

void LimitedBoxPanel::Update() {
  const int now = Util::CurrentTimeToSeconds();
  // The clock counts whole seconds, so the texts are rebuilt only when the second changes.
  if (now != lastTime) ShowTime(now);
}

void LimitedBoxPanel::ShowTime(int now) {
  lastTime = now;
  if (getTime < now) {
    time->SetText("");
    tip->SetText("可领取");
    return;
  }
  const int r = getTime - now;
  // Example: 3725 seconds left give 1 hour, 62 - 60 = 2 minutes and 5 seconds, shown as 01:02:05.
  time->SetText(fmt::format("{:02}:{:02}:{:02}后可领取", r / 3600, r / 60 - (r / 3600) * 60, r % 60));
}

void LimitedBoxPanel::OnGetBtn() {
  // Pressed too early, the button only closes the panel. The test matches ShowTime: the chest
  // opens when the clock is past getTime, not at it.
  if (getTime >= Util::CurrentTimeToSeconds()) return Hide();
  PlayerData::Instance().SetPassChestTime(-1);
  ItemHelp::Instance().UseItem(std::exchange(PendingChest(), 0), 1, true);
  if (playEffect) SendMsg(MsgType::FlyGold, {2});
  DestroySelf();
}

void LimitedBoxPanel::OnHide() { list->Clear(); }

}  // namespace orehold
