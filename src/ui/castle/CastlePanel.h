/*
 * Lays out the castle screen and the item type for one hero position on it. The gold and diamond
 * buttons meet in one upgrade method and differ just in the kind they pass, while a hero choice
 * leads straight to a full refresh.
 */
#pragma once

#include <vector>

#include "data/enums/HeroType.h"
#include "foundation/messages/Args.h"
#include "foundation/messages/MsgType.h"
#include "foundation/panels/BaseUI.h"
#include "ui/castle/UpgradeOffer.h"

namespace orehold {

// Declared by name alone, which is enough for handles and a reference; code that reaches into
// these types needs their headers.
class ADButton;
class Button;
class Image;
class Slider;
class Text;
struct BattlefieldCfg;

/// How a castle position stands: open and empty, manned, or waiting for a castle level.
enum class HeroPosChooseType { Unlock = 0, Use = 1, Lock = 2 };

/// One castle position in the castle screen.
class CastleItem : public Component {
 public:
  static void Describe(TypeBuilder<CastleItem>& type);

  void Init(int pos, HeroType type, int unlock_level);
  void Refresh(HeroPosChooseType state, int hero);
  void OnChooseHero();
  void OnUnload();

 private:
  Handle<Node> unlock;
  Handle<Node> use;
  Handle<Node> locking;
  std::vector<Handle<Node>> stars;
  std::vector<Handle<Node>> qualitys;
  Handle<Image> icon;
  Handle<Text> lv;
  Handle<Text> hero_name;
  Handle<Text> hp;
  Handle<Text> attack;
  Handle<Text> hero_unlock_count;
  Handle<Text> hero_all_count;
  Handle<Text> lock_text;

  // Starts at -1 because 0 is already a valid position.
  int pos_id = -1;
  HeroType hero_type = HeroType::Warrior;
  // 0 stands for no hero, as in the saved list of placed heroes, where HeroChooseItem::OnChoose
  // takes 0 for an empty place.
  int hero_id = 0;
};

/// The castle: its level and look, the upgrade, and who stands on each position.
class CastlePanel : public BaseUI {
 public:
  using UpgradeType = UpgradeOffer::Kind;

  static void Describe(TypeBuilder<CastlePanel>& type);

  void Refresh();
  void OnGoldUpgradeBtn() { OnUp(UpgradeType::Gold); }
  void OnDiamondUpgradeBtn() { OnUp(UpgradeType::Diamond); }

 private:
  void OnCreate(const Args& arg) override;
  void OnShow(const Args& arg) override;
  void OnDestroy() override;
  void Update() override;

  void RefreshUpgradeBtn(const BattlefieldCfg& cfg, int curLv, int maxLv);
  // Returned by value: an UpgradeOffer holds just handles to the buttons and texts, so building
  // one changes no widget.
  UpgradeOffer Offer() const;
  void OnAdUpgradeBtn(bool ret);
  void OnUp(UpgradeType type);
  void OnChooseHero() { Refresh(); }
  void UnLoadHero(MsgType type, const Args& args);

  Handle<Text> lv;
  Handle<Text> lv_max;
  Handle<Slider> bar;
  Handle<Image> icon;
  Handle<Text> blood;
  Handle<Text> up_blood;
  Handle<Button> upgradeGoldBtn;
  Handle<Text> upgradeGoldInfo;
  Handle<Button> upgradeDiamondBtn;
  Handle<Text> upgradeDiamondInfo;
  Handle<ADButton> upgradeAdBtn;
  Handle<Text> upgradeLineUnlockInfo;
  Handle<Node> upgradeNode;
  Handle<CastleItem> row;
  Handle<Node> parent;
  Handle<Node> top_pos_parent;

  int pos_count = 0;
  std::vector<Handle<CastleItem>> item_list;
  std::vector<int> pos_unlock_list;
  std::vector<Handle<Node>> pos_unlock_obj_list;
  std::vector<Handle<Node>> pos_lock_obj_list;
  std::vector<Handle<Node>> pos_hero_obj_list;
  std::vector<Handle<Image>> pos_hero_img_list;
  // With None, UpgradeOffer::Follow touches no button.
  UpgradeType upgradeType = UpgradeType::None;
};

}  // namespace orehold
