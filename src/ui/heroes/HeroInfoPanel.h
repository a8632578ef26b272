/*
 * Declares the page that shows a single hero and what can be bought for it. The next and previous
 * buttons share one stepping method, and the gold and diamond buttons share one upgrade method, so
 * each pair differs only in the argument it passes. The roster accessors are static and work
 * without a panel, while the hero on display and its costs are held per instance.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/panels/BaseUI.h"
#include "ui/castle/UpgradeOffer.h"

namespace orehold {

class ADButton;
class Button;
class Image;
class Slider;
class Text;
struct GrowthConfig;
struct HeroConfig;
struct HeroData;

/// One hero's page: its figure and numbers, and the level-up, unlock and star-up that it offers; it steps through the
/// roster in both directions.
class HeroInfoPanel : public BaseUI {
 public:
  using UpgradeType = UpgradeOffer::Kind;

  /// A hero of the roster order.
  struct Info {
    // Both pointers start null, so a default-made entry must be filled before it is read.
    HeroData* data = nullptr;
    const HeroConfig* cfg = nullptr;
  };

  static void Describe(TypeBuilder<HeroInfoPanel>& type);

  /// Unlocked heroes first, the rarer and more starred ahead.
  static void RefreshSort();
  // Hands out a mutable reference: a caller that reorders or clears the list does so for everyone
  // who reads it.
  static std::vector<Info>& Heros();

  void OnNext() { Step(1); }
  void OnPre() { Step(-1); }
  void OnGoldUpgradeBtn() { OnUp(UpgradeType::Gold); }
  void OnDiamondUpgradeBtn() { OnUp(UpgradeType::Diamond); }
  void OnClose();
  void OnUnlock();
  void OnUpStar();

  int HeroId() const { return hero_id; }

 private:
  // HeroItem::OnHeroInfo opens the panel with the hero's id as the only argument.
  void OnShow(const Args& arg) override;
  void Update() override;
  void InitData();
  void Refresh();
  void RefreshUpgradeBtn(const GrowthConfig& g, int curLv, int limitLv, int maxLv);
  UpgradeOffer Offer() const;
  void OnAdUpgradeBtn(bool ret);
  void OnUp(UpgradeType type);
  void Step(int by);
  void UnloadHeroShow();
  void PlayStarEffect(int star);
  Sequence ActiveEffect(Handle<Node> blast);

  Handle<Node> hero_show_parent;
  Handle<Image> icon;
  Handle<Image> profession;
  Handle<Text> professionInfo;
  Handle<Text> name;
  Handle<Text> skill_info;
  std::vector<Handle<Node>> stars;
  Handle<Node> lv_obj;
  Handle<Node> lock_tip;
  Handle<Slider> lv_slider;
  Handle<Node> lv_slider_img;
  Handle<Text> left_lv;
  Handle<Text> right_lv;
  Handle<Text> hp;
  Handle<Text> hp_up;
  Handle<Text> attack;
  Handle<Text> attack_up;
  Handle<Text> speed;
  Handle<Text> speed_up;
  Handle<Text> lup_cost;
  Handle<Image> star_slider;
  Handle<Button> up_star_btn;
  Handle<Text> up_star_text;
  Handle<Text> star_diamod;
  Handle<Node> star_up_obj;
  Handle<Node> star_obj;
  Handle<Node> max_star;
  Handle<Node> upgradeNode;
  Handle<Button> upgradeGoldBtn;
  Handle<Text> upgradeGoldInfo;
  Handle<Button> upgradeDiamondBtn;
  Handle<Text> upgradeDiamondInfo;
  Handle<ADButton> upgradeAdBtn;
  Handle<Text> upgradeLineUnlockInfo;
  Handle<Node> starUnlockInfo;
  Handle<Node> max_level_text;

  // HeroPanel numbers its heroes from 1, so 0 matches no card there.
  int hero_id = 0;
  HeroData* h = nullptr;
  const HeroConfig* hc = nullptr;
  // Starts at 1 rather than 0, which keeps it usable as a divisor before a hero is loaded.
  int collect_max = 1;
  int star_debris = 0;
  int unlock_debris = 0;
  int costDiamod = 0;
  std::string path;
  UpgradeType upgradeType = UpgradeType::None;
};

}  // namespace orehold
