#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Button.h"

namespace orehold {

class Text;

/// A button that plays the rewarded video of one placement. It keeps itself switched off while there is no video, while
/// it cools down and once the day's videos are used up.
class ADButton : public Button {
 public:
  static void Describe(TypeBuilder<ADButton>& type);

  void OnRead(const Data& fields) override;

  /// Gets the result of each video: true when it earned its reward.
  Callback<bool> onPlayed;
  /// A click does nothing while this says no. It should capture handles, never `this`.
  std::function<bool()> clickCheck;

  std::string ADKey;
  /// Videos a day through all buttons of this placement; 0 or less for no limit.
  int dailyTimes = 3;
  /// "{0}" alone is the uses left. Together, "{0}" and "{1}" are the uses made and the limit.
  std::string style = "今日剩余{0}次数";
  /// The seconds to wait after 0, 1, 2 … uses today. The last holds for all later uses.
  std::vector<float> interval;
  Handle<Text> timeText;
  Handle<Text> timesText;

 private:
  enum class Cooldown { Keep, Restart };

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  bool CountsUses() const { return dailyTimes > 0 || !interval.empty(); }
  void Refresh(Cooldown cooldown);
  /// Shows and gives the whole seconds that are left.
  int TickCooldown();
  void Play();
  void OnResult(bool ret);

  bool two = false;
  /// The game time at which the cooldown ends.
  std::optional<float> lastPlayTime;
  /// Uses today.
  int cutTimes = -1;
  int lastT = -1;
  bool playing = false;
};

}  // namespace orehold
