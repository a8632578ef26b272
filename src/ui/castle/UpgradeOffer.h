#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace orehold {

class ADButton;
class Button;
class Text;

/// The gold, diamond and video buttons of a level-up, which the castle and the heroes offer alike.
class UpgradeOffer {
 public:
  /// The button whose price the frame update watches.
  enum class Kind { Gold = 0, Diamond = 1, AD = 2, None = 3 };

  UpgradeOffer(Handle<Button> goldBtn, Handle<Text> goldInfo, Handle<Button> diamondBtn, Handle<Text> diamondInfo,
               Handle<ADButton> adBtn)
      : goldBtn(goldBtn), goldInfo(goldInfo), diamondBtn(diamondBtn), diamondInfo(diamondInfo), adBtn(adBtn) {}

  /// Shows a button for each price above 0, each not yet interactable; the last shown is the one watched.
  Kind Show(double gold, int diamonds, int videos, Callback<bool> onVideo) const;
  void Hide() const;
  /// Lets the watched button follow the balance. A level with gold and diamonds watches only its diamonds.
  void Follow(Kind kind, double gold, int diamonds) const;

 private:
  Handle<Button> goldBtn;
  Handle<Text> goldInfo;
  Handle<Button> diamondBtn;
  Handle<Text> diamondInfo;
  Handle<ADButton> adBtn;
};

}  // namespace orehold
