#pragma once

#include <vector>

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Image;
class Text;
struct RankData;

/// One place of the leaderboard.
class RankItem : public Component {
 public:
  static void Describe(TypeBuilder<RankItem>& type);

  void Refresh(const RankData& r);

 private:
  Handle<Image> icon;
  Handle<Text> rank_text;
  Handle<Text> rank_name;
  Handle<Text> rank_point;
};

/// A leaderboard of made-up players, new at every showing.
class RankPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<RankPanel>& type);

  void Init();

 private:
  void OnCreate(const Args& arg) override;
  void OnShow(const Args&) override { Init(); }

  int count = 100;
  Handle<RankItem> row;
  Handle<Node> parent;
  std::vector<Handle<RankItem>> item_list;
};

}  // namespace orehold
