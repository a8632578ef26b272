/*
 * Picks a warning by the hours passed as the first argument, 0 when none is given, and wires the
 * close button anew on each show.
 */
#include "platform/limiter/AntiAddictionPanel.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace orehold {
namespace {

std::string WarningFor(int hours) {
  // A negative count shares the fixed text with 5 and above. Counts of 0 to 2 get the mild
  // reminder, 3 and 4 the last text.
  if (hours < 0 || hours >= AntiAddictionPanel::kUnhealthyHours) {
    return "您已累计在线5小时，您已进入不健康游戏时间，游戏部分功能不开放，游戏收益为0，请下线休息。";
  }
  if (hours < AntiAddictionPanel::kTiredHours) return fmt::format("您已累计在线{}小时，请合理安排游戏时间。", hours);
  return fmt::format("您已累计在线{}小时，您已进入疲劳游戏时间，游戏部分功能不开放，游戏收益为0，请您下线休息。",
                     hours);
}

}  // namespace

OREHOLD_TYPE(AntiAddictionPanel, BaseUI);

void AntiAddictionPanel::Describe(TypeBuilder<AntiAddictionPanel>& type) {
  type.Field("text", &AntiAddictionPanel::text).Field("btn", &AntiAddictionPanel::btn);
}

void AntiAddictionPanel::OnShow(const Args& arg) {
  const int hours = arg.GetOr(0, 0);
  const bool closable = hours != kUnhealthyHours;
  text->SetText(WarningFor(hours));
  // Without this, each show would add one more Hide to the button.
  btn->onClick.Clear();
  btn->SetInteractable(closable);
  if (closable) btn->onClick.Add(Bind(this, &AntiAddictionPanel::Hide));
}

}  // namespace orehold
