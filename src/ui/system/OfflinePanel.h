#pragma once

#include <map>
#include <vector>

#include "foundation/panels/BaseUI.h"

namespace orehold {

class ADButton;
class Text;

/// What the mine earned while the player was away: gold, experience and drops for the time away up to a cap, taken as
/// it is or tripled after a video.
class OfflinePanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<OfflinePanel>& type);

  double GetGold() const;
  /// Stops at the largest int rather than wrapping round.
  int GetExp() const;
  /// By item id, in the order in which the items came.
  void GetItems(std::vector<std::pair<int, int>>& ret) const;
  void ShowTime(int t);
  void ShowBtn();
  void Give(int multiple);

  void OnGetBtn();
  void OnADComplate(bool ret);

  /// The capped time away, in seconds.
  int OfflineTime() const { return offlineTime; }
  /// The cap for `offline`, the modifier of the time away in hundredths of a minute.
  int CapSeconds(float offline) const;

 private:
  void OnShow(const Args& arg) override;
  void RollItems();
  void FillRows();
  void PlayGoldEffect();

  Handle<Text> info;
  Handle<Text> goldInfo;
  Handle<Text> expInfo;
  Handle<Node> itemInfo;
  Handle<ADButton> adBtn;
  Handle<Node> btn;

  int limitMinute = 180;
  float wait_time = 3;

  int offlineTime = 0;
  double gold = 0;
  int exp = 0;
  /// Item and count at x1, in the order of the first drop of each.
  std::vector<std::pair<int, int>> items;
  std::vector<Handle<Node>> rows;
  int playerLevel = 0;
  int historyHighestUnlockLevel = 0;
};

}  // namespace orehold
