#pragma once

#include <vector>

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Text;

/// Three chests of hero fragments and three packs of diamonds, each earned with videos through its ShopButton.
class ShopPanel : public BaseUI {
 public:
  /// The rows of the store table.
  enum class ShopType { ChestNormal = 1, ChestSilver = 2, ChestGold = 3, Diamond1 = 4, Diamond2 = 5, Diamond3 = 6 };

  static void Describe(TypeBuilder<ShopPanel>& type);

  /// Hands a bought row to the reward pop-up, which grants it.
  void OnBuyDiamond(int buy_id);

 private:
  void OnCreate(const Args& arg) override;

  std::vector<Handle<Text>> gold_texts;
  std::vector<Handle<Text>> dimond_texts;
  std::vector<Handle<Text>> extra_texts;
  std::vector<Handle<Text>> debris_texts1;
  std::vector<Handle<Text>> debris_texts2;
  std::vector<Handle<Text>> debris_texts3;
  bool is_debug = true;
};

}  // namespace orehold
