#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/types/Event.h"

namespace orehold {

class Button;
class Text;

/// Sells a store row for a number of watched videos, a few times a day.
class ShopButton : public Component {
 public:
  static void Describe(TypeBuilder<ShopButton>& type);

  void OnInit();
  void Refresh();
  void OnAdBtn();

  /// Raised for each purchase that the videos complete.
  Event<> onBuy;

 private:
  void OnEnable() override { OnInit(); }
  void Update() override;
  void OnAdResult(bool ret);
  void Store() const;

  /// The store row, which is also its slot of the save.
  int id = 1;
  std::string adID;
  /// Purchases a day.
  int buyCount = 3;
  /// Videos a purchase.
  int adPrice = 3;
  Handle<Text> timesInfo;
  Handle<Button> adBtn;
  /// Shown once the day's purchases are made.
  Handle<Node> no;

  int curAdTimes = 0;
  int curBuyTimes = 0;
};

}  // namespace orehold
