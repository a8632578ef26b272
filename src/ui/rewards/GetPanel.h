#pragma once

#include <utility>
#include <vector>

#include "data/enums/ChestType.h"
#include "foundation/panels/BaseUI.h"

namespace orehold {

class ADButton;
class RewardList;
struct StoreConfig;

/// The general reward pop-up. A shop row is granted here; a reward from elsewhere was granted by whoever opened it,
/// and is only shown, perhaps with a video that grants it once more.
class GetPanel : public BaseUI {
 public:
  /// A hero and the fragments that it gets.
  using Share = std::pair<int, int>;

  static void Describe(TypeBuilder<GetPanel>& type);

  /// Spreads a fragment pack over heroes of the qualities of its parts, in a shuffled order.
  static void RandomAllocationHeroDebris(const StoreConfig& s, std::vector<Share>& getInfo);
  /// One part: 1 to 5 distinct heroes of that quality, each with at least one fragment, `count` in all.
  static std::vector<Share> RandomAllocationHeroDebris(int quality, int count);

 private:
  void OnShow(const Args& arg) override;
  void OnHide() override;
  void ShowShop(int storeId);
  void OnAD(bool ret);
  void ShowClose();

  Handle<RewardList> list;
  Handle<Node> close_btn;
  Handle<ADButton> adBtn;

  std::vector<Share> getInfo;
  int id = 0;
  ChestType chest_type = ChestType::Shop;
  int idNum = 0;
  bool showAD = false;
  /// Diamonds were shown, so they fly to the counter as the panel goes.
  bool playEffect = false;
};

}  // namespace orehold
