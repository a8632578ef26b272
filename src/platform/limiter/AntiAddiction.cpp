/*
 * Adds a minute to the saved count every 60 seconds, then updates the earnings stop and the label
 * from it. Since the count lives in PlayerData, Awake first applies what was already played.
 */
#include "platform/limiter/AntiAddiction.h"

#include <fmt/format.h>

#include "data/save/PlayerData.h"
#include "engine/widgets/Text.h"
#include "foundation/panels/UIManager.h"
#include "platform/limiter/AntiAddictionPanel.h"

namespace orehold {
namespace {

constexpr float kMinute = 60;
constexpr int kMinutesPerHour = 60;

int MinutesPlayed() { return PlayerData::Instance().GetAntiTime(); }
// Whole hours only: 179 minutes give 2 and 180 give 3.
int HoursPlayed() { return MinutesPlayed() / kMinutesPerHour; }

}  // namespace

OREHOLD_TYPE(AntiAddiction, Component);

void AntiAddiction::Describe(TypeBuilder<AntiAddiction>& type) {
  type.Field("anti_time", &AntiAddiction::anti_time)
      .Method("UpdateAnitTime", &AntiAddiction::UpdateAnitTime)
      .Method("OnOpenAni", &AntiAddiction::OnOpenAni);
}

void AntiAddiction::Awake() {
  MonoSingleton::Awake();
  InitAnti();
  InvokeRepeating(kMinute, kMinute, Bind(this, &AntiAddiction::UpdateAnitTime));
}

void AntiAddiction::InitAnti() {
  if (HoursPlayed() >= AntiAddictionPanel::kUnhealthyHours) OnOpenAni();
  CheckEaring();
}

void AntiAddiction::UpdateAnitTime() {
  PlayerData::Instance().AddAntiTime();
  // True at 60, 120 and so on, so the warning comes once for each full hour.
  if (MinutesPlayed() % kMinutesPerHour == 0) OnOpenAni();
  CheckEaring();
}

void AntiAddiction::CheckEaring() {
  // Set anew each time, so it also lifts the stop when the count is lower.
  PlayerData::Instance().StopEarning = HoursPlayed() >= AntiAddictionPanel::kTiredHours;
  if (anti_time) anti_time->SetText(fmt::format("0{}:{:02}", HoursPlayed(), MinutesPlayed() % kMinutesPerHour));
}

void AntiAddiction::OnOpenAni() { UIManager::Instance().ShowWith<AntiAddictionPanel>({HoursPlayed()}); }

}  // namespace orehold
