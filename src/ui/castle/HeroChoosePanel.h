#pragma once

#include <vector>

#include "data/enums/HeroType.h"
#include "foundation/messages/Args.h"
#include "foundation/messages/MsgType.h"
#include "foundation/panels/BaseUI.h"
#include "foundation/pools/TemplatePool.h"

namespace orehold {

class Button;
class HeroChoosePanel;
class Image;
class Sprite;
class Text;
struct HeroConfig;
struct HeroData;

/// An unlocked hero offered for a castle position, or counting down to its revive.
class HeroChooseItem : public Component {
 public:
  static void Describe(TypeBuilder<HeroChooseItem>& type);

  void Init(int id, Handle<HeroChoosePanel> panel, const HeroConfig& cfg, int quality);
  void Refresh(HeroType type, int pos);
  void CheckDiamond(int diamond);
  void OnChoose();
  void OnRevival();

  int HeroID() const { return hero_id; }

 private:
  void Update() override;
  void RefreshAliveInfo(HeroType type);

  Handle<Image> icon;
  Handle<Image> type;
  /// The hero's name beside its flag; a template may leave it out.
  Handle<Text> item_name;
  Handle<Node> choose_kuang;
  Handle<Node> aliveNode;
  Handle<Node> deadNode;
  std::vector<Handle<Node>> stars;
  std::vector<Handle<Node>> qualitys;
  Handle<Button> btn;
  Handle<Text> btn_text;
  Handle<Button> revivalBtn;
  Handle<Text> revivalTime;
  Handle<Text> diamondInfo;

  Handle<HeroChoosePanel> hero_choose_panel;
  int hero_id = 0;
  HeroType hero_type = HeroType::Warrior;
  int pos_id = 0;
  const HeroConfig* hc = nullptr;
  int revivalCoast = 0;
  int lastTime = -1;
};

/// The unlocked heroes, of which the player puts one on a castle position.
class HeroChoosePanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<HeroChoosePanel>& type);

  const std::vector<Handle<HeroChooseItem>>& Rows() const { return item_list; }

 private:
  void OnCreate(const Args& arg) override;
  void OnShow(const Args& arg) override;
  void OnHide() override;
  void OnEnable() override;
  void OnDisable() override;
  void Init();
  void FitToRows();
  void Refresh();
  void OnChooseHero() { Hide(); }
  void OnHeroDead(MsgType message, const Args& args);
  void OnDiamondChange();

  Handle<HeroChooseItem> row;
  Handle<Node> parent;
  Handle<Node> no;
  /// The sheet and the list on it, which grow with the heroes to be had up to the list's own height, so that a
  /// short roster does not sit in an empty frame.
  Handle<Node> frame;
  Handle<Node> list;
  float tallestList = 0;
  float frameMargin = 0;

  std::vector<Handle<HeroChooseItem>> item_list;
  ComponentPool<HeroChooseItem> pool;
  int pos_id = 0;
  HeroType hero_type = HeroType::Archer;
};

/// The looks of the castle, one for each run of levels that share it.
class PreviewPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<PreviewPanel>& type);

  void Reresh();

 private:
  void OnCreate(const Args& arg) override;
  void OnShow(const Args&) override { Reresh(); }
  void OnHide() override;
  void CreateItem(std::string_view picture, int level, bool showPicture, Color color);

  Handle<Node> original;
  Handle<Sprite> sprite;
  Color unlockColor{1, 1, 1, 1};
  Color currentColor{1, 1, 1, 1};
  Color lockColor{1, 1, 1, 1};

  GameObjectPool pool;
  std::vector<Handle<Node>> temps;
};

}  // namespace orehold
