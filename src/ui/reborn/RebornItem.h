#pragma once

#include "engine/scene/Node.h"

namespace orehold {

class Image;
class Text;
struct RebornConfig;

/// A reborn buff in the reborn panel's list: its level and the price of the next.
class RebornItem : public Component {
 public:
  static void Describe(TypeBuilder<RebornItem>& type);

  void Init(int buffId);
  void Refresh();
  void DiamondCheck(int diamond);
  void OnClick();

  int ID() const { return id; }

 private:
  Handle<Text> buffName;
  Handle<Text> level;
  Handle<Image> icon;
  Handle<Text> gold;
  Handle<Node> tip;

  int id = 0;
  int lv = 0;
  const RebornConfig* cfg = nullptr;
};

/// A compact reborn buff that opens the same detail.
class AbsItem : public Component {
 public:
  static void Describe(TypeBuilder<AbsItem>& type);

  void Init(int buffId);
  void Refresh();
  void OnClick();

 private:
  /// A template that names its buff shows it without being told.
  void OnEnable() override {
    if (id > 0) Init(id);
  }

  Handle<Text> level;
  Handle<Text> gold;
  Handle<Image> icon;

  int id = 0;
  const RebornConfig* cfg = nullptr;
};

/// Shows the level and price of a reborn buff as its row and its detail do.
std::string RebornLevelText(int lv, int levels);

}  // namespace orehold
