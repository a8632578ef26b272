/*
 * Runs a rewarded video button through its cycle. Update decides each frame whether it can be
 * clicked, Play asks AD for the video, and OnResult books the use and restarts the cooldown. The
 * count of uses is shared through PlayerData under ADKey, while the cooldown belongs to the single
 * button.
 */
#include "platform/ads/ADButton.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/widgets/Text.h"
#include "platform/ads/AD.h"

namespace orehold {

OREHOLD_TYPE(ADButton, Button);

void ADButton::Describe(TypeBuilder<ADButton>& type) {
  type.Field("ADKey", &ADButton::ADKey)
      .Field("dailyTimes", &ADButton::dailyTimes)
      .Field("style", &ADButton::style)
      .Field("interval", &ADButton::interval)
      .Field("timeText", &ADButton::timeText)
      .Field("timesText", &ADButton::timesText);
}

void ADButton::OnRead(const Data& fields) {
  Button::OnRead(fields);
  // A widget leaves the key to the templates that use it.
  const bool isBareWidget = ADKey.empty() && !GetNode().Parent();
  if (!isBareWidget && !AD::IsPlacement(ADKey)) fields.Fail(fmt::format("there is no ad placement \"{}\"", ADKey));
}

void ADButton::Awake() {
  Button::Awake();
  onClick.Add(Bind(this, &ADButton::Play));
  // Decides once whether the text shows uses made or uses left, as described at `style`.
  two = style.find("{1}") != std::string::npos;
}

void ADButton::OnEnable() {
  Button::OnEnable();
  // Another button of the placement may have been used meanwhile.
  if (CountsUses()) cutTimes = PlayerData::Instance().GetAdTimes(ADKey);
  playing = false;
  // No real remainder is negative, so the next tick is sure to write the time text.
  lastT = -1;
  if (timeText) timeText->GetNode().SetActive(!interval.empty());
  Refresh(Cooldown::Keep);
}

void ADButton::Refresh(Cooldown cooldown) {
  if (timesText) timesText->GetNode().SetActive(dailyTimes > 0);
  if (timesText && dailyTimes > 0) {
    // Capped so that a count above the limit, say 4 of 3, shows 0 left and not -1.
    const int used = std::min(cutTimes, dailyTimes);
    timesText->SetText(fmt::format(fmt::runtime(style), two ? used : dailyTimes - used, dailyTimes));
  }

  if (interval.empty()) return;
  // With intervals {0, 60, 300}, one use waits 60 seconds, and two or more wait 300.
  const float wait = interval[static_cast<std::size_t>(std::clamp(cutTimes, 0, static_cast<int>(interval.size()) - 1))];
  if (!lastPlayTime) {
    // The first cooldown runs from game time 0, not from now: with a wait of 60, a button first
    // shown at 400 seconds is ready at once. Later enabling leaves a running cooldown alone.
    lastPlayTime = wait;
  } else if (cooldown == Cooldown::Restart) {
    lastPlayTime = Time::Now() + wait;
  }
}

int ADButton::TickCooldown() {
  if (interval.empty()) return 0;
  // Fractions are dropped, so the button counts as rested during the last second. 75.4 seconds
  // left show as "1:15".
  const int secs = std::max(0, static_cast<int>(lastPlayTime.value_or(0) - Time::Now()));
  // The text is set only when the whole second changes, not on every frame.
  if (std::exchange(lastT, secs) != secs && timeText) {
    timeText->SetText(secs > 0 ? fmt::format("{}:{:02}", secs / 60, secs % 60) : "");
  }
  return secs;
}

void ADButton::Update() {
  const bool rested = TickCooldown() == 0;
  const bool usesLeft = dailyTimes <= 0 || cutTimes < dailyTimes;
  SetInteractable(rested && usesLeft && AD::Instance().CanVideoAd(ADKey));
}

void ADButton::Play() {
  // `playing` blocks further clicks until OnResult or OnEnable clears it, so one button doesn't
  // ask for two videos at once.
  if ((clickCheck && !clickCheck()) || playing) return;
  playing = true;
  AD::Instance().ShowVideo(ADKey, Bind(this, &ADButton::OnResult));
}

void ADButton::OnResult(bool ret) {
  playing = false;
  if (ret && CountsUses()) {
    // Read afresh, because another button of the placement may have added a use since this one was
    // enabled.
    cutTimes = PlayerData::Instance().GetAdTimes(ADKey) + 1;
    PlayerData::Instance().SetAdTimes(ADKey, cutTimes);
    Refresh(Cooldown::Restart);
  }
  // Comes last, so the listener already finds the new count and cooldown in place. It also hears
  // of failures, which use up nothing.
  onPlayed(ret);
}

}  // namespace orehold
