#pragma once

#include "engine/scene/Node.h"

namespace orehold {

class Image;
class Text;
struct DayRewardConfig;

/// One day of the sign-in cycle and its reward.
class SignItem : public Component {
 public:
  static void Describe(TypeBuilder<SignItem>& type);

  /// `first` is whether the player is still in the first cycle, which has rewards of its own.
  void Init(int day, int curDay, bool first);
  /// Grants the reward, when this is the day.
  void OnSign(int curDay);

  int Day() const { return day; }

 private:
  int day = 1;
  Handle<Image> icon;
  Handle<Text> num;
  Handle<Image> icon2;
  Handle<Text> num2;
  Handle<Node> check;
  /// Marks the day that can be claimed now.
  Handle<Node> today;

  const DayRewardConfig* config = nullptr;
};

}  // namespace orehold
