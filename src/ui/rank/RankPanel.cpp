/*
 * Builds a fixed set of leaderboard rows when the panel is created, then refills the same rows
 * from PlayerData at each showing.
 */
#include "ui/rank/RankPanel.h"

#include <fmt/format.h>

#include "data/save/PlayerData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace orehold {

OREHOLD_TYPE(RankItem, Component);
OREHOLD_TYPE(RankPanel, BaseUI);

void RankItem::Describe(TypeBuilder<RankItem>& type) {
  type.Field("icon", &RankItem::icon)
      .Field("rank_text", &RankItem::rank_text)
      .Field("rank_name", &RankItem::rank_name)
      .Field("rank_point", &RankItem::rank_point);
}

void RankItem::Refresh(const RankData& r) {
  // The place shown is the record's own id, not its position in the list.
  rank_text->SetText(fmt::format("#{}", r.id));
  rank_name->SetText(r.name);
  rank_point->SetText(fmt::format("{}分", r.score));
  // The made-up players have no pictures.
  icon->sprite = nullptr;
}

void RankPanel::Describe(TypeBuilder<RankPanel>& type) {
  type.Field("count", &RankPanel::count).Field("row", &RankPanel::row).Field("parent", &RankPanel::parent);
}

void RankPanel::OnCreate(const Args&) {
  // A later change of count adds no rows, as this runs only at creation.
  for (int i = 0; i < count; ++i) {
    const Handle<RankItem> made = Instantiate(row, parent);
    made->GetNode().SetActive(true);
    item_list.push_back(made);
  }
}

void RankPanel::Init() {
  const std::vector<RankData> rows = PlayerData::Instance().GetRankData();
  // The shorter list sets the limit: 100 rows and 80 records refresh the first 80 rows.
  for (std::size_t i = 0; i < item_list.size() && i < rows.size(); ++i) item_list[i]->Refresh(rows[i]);
}

}  // namespace orehold
