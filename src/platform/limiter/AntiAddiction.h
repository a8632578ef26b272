#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

class Text;

/// Counts a minor's minutes of play today, warns on each full hour and stops all earnings after three. It runs from the
/// moment its widget is first shown.
class AntiAddiction : public MonoSingleton<AntiAddiction> {
 public:
  static void Describe(TypeBuilder<AntiAddiction>& type);

  void InitAnti();
  /// One more minute has been played.
  void UpdateAnitTime();
  /// Brings the stop on earnings and the clock label in line with the minutes.
  void CheckEaring();
  /// Shows the warning for the hours played so far.
  void OnOpenAni();

 private:
  void Awake() override;

  Handle<Text> anti_time;
};

}  // namespace orehold
