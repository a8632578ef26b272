/*
 * Declares the roster panel and the cards that it makes and owns in its list. Each card holds a
 * handle back to the panel so that an unlock can refresh the whole roster. The panel drives the
 * cards through Init, Refresh and the two Check methods, and leaves each card to run its own
 * revive countdown.
 */
#pragma once

#include <vector>

#include "foundation/messages/Args.h"
#include "foundation/messages/MsgType.h"
#include "foundation/panels/BaseUI.h"

namespace orehold {

class Button;
// Declared ahead because HeroItem, defined first, holds a handle to the panel.
class HeroPanel;
class Image;
class Material;
class ScrollView;
class Text;
struct HeroConfig;
struct HeroData;

/// A hero's card in the roster: portrait, stars and fragments, the unlock, the revive, and the way to its details.
class HeroItem : public Component {
 public:
  static void Describe(TypeBuilder<HeroItem>& type);

  void Init(int hero_id, Handle<HeroPanel> panel);
  void Refresh();
  // Touches only a dead hero's revive button, which makes it cheaper than a full Refresh.
  void CheckDiamond(int diamond);
  void CheckHotDot(double gold, int diamond, int highestUnlockLevel);
  void OnHeroInfo();
  void OnUnlock();
  void OnRevival();

  int Hero_id() const { return hero_id; }
  int Quality() const { return quality; }
  bool is_unlock() const;
  int star() const;

 private:
  void Update() override;
  HeroData& Entry() const;

  Handle<Image> icon;
  Handle<Material> grayMat;
  Handle<Node> lockMask;
  std::vector<Handle<Node>> colors;
  Handle<Image> type;
  Handle<Text> item_name;
  std::vector<Handle<Node>> stars;
  Handle<Text> collect_num;
  Handle<Image> slider;
  Handle<Node> unlock_mask;
  Handle<Node> unlock_eff;
  Handle<Node> info_btn;
  Handle<Node> infoNode;
  Handle<Node> revivalNode;
  Handle<Text> revivalTime;
  Handle<Text> revivalDiamond;
  Handle<Button> revivalBtn;
  Handle<Node> redDot;

  int hero_id = 0;
  int quality = 1;
  const HeroConfig* hc = nullptr;
  Handle<HeroPanel> heroPanel;
  // Goal for the next star, or for the unlock while the hero is locked.
  int collect_max = 1;
  int star_debris = 0;
  int unlock_debris = 0;
  // Clock second last handled by the countdown; 0 forces the next Update to run.
  int lastTime = 0;
  // Price last shown, and the amount that OnRevival charges.
  int revivalCoast = 0;
};

/// The roster of every hero, nine cards to a page, paged by swipes that snap to whole pages.
class HeroPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<HeroPanel>& type);

  void Refresh();
  void SetPageIndex(int index, bool ani);
  void OnBeginDrag();
  void OnEndDrag();
  void SetPagePoint(int page);

  int MaxPage() const { return max_page; }
  const std::vector<Handle<HeroItem>>& Items() const { return item_list; }

 private:
  void OnCreate(const Args& arg) override;
  void OnShow(const Args& arg) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  void SortHeroList();
  // Sets a bit instead of walking the cards, so a burst of changes costs one pass in LateUpdate.
  void OnDiamondChange() { checkFlag |= 1; }
  void OnGoldChange() { checkFlag |= 2; }
  void OnHeroChange(MsgType type, const Args& args);
  void OnHeroDead(MsgType type, const Args& args);
  float PageAt(int page) const;

  Handle<HeroItem> card;
  Handle<Node> page;
  Handle<Node> pagePoint;
  Handle<Node> parent;
  Handle<Node> parent_page_point;
  Handle<ScrollView> scroll;
  Handle<Text> unlock_hero_text;
  Handle<Text> unlock_hero_text2;
  float smooting = 4;
  float sensitivity = 0.2f;

  // In display order after a show, so an index here is not a hero id.
  std::vector<Handle<HeroItem>> item_list;
  std::vector<Handle<Node>> page_list;
  std::vector<Handle<Node>> page_point_list;
  int unlock_hero_length = 0;
  int max_page = 0;
  int checkFlag = 0;
  bool is_start_drag = false;
  // Starts true: with no target chosen there is nothing for Update to glide to.
  bool stop_move = true;
  float move_target = 0;
  float startDragHorizontal = 0;
  // Page nearest to the start of the drag, from which OnEndDrag counts.
  int sliderIndex = 0;
};

}  // namespace orehold
