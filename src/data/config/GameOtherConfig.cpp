/*
 * Turns the two classes' fields into named entries for the type builder and answers lookups into
 * the formations. A caller gets a GridData from GetFormation by number, then asks its GetPos where
 * each monster of the group stands.
 */
#include "data/config/GameOtherConfig.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/drawing/Sprite.h"

namespace orehold {

OREHOLD_TYPE(GameOtherConfig, Component);

void GridData::Describe(TypeBuilder<GridData>& type) {
  type.Field("id", &GridData::id)
      .Field("row", &GridData::row)
      .Field("col", &GridData::col)
      .Field("spacing", &GridData::spacing)
      .Field("pos", &GridData::pos)
      .Field("data", &GridData::data);
}

// Splits the cell number by the lane count: with 4 lanes, cell 6 gives x = 6 / 4 = 1 and y = 6 % 4
// = 2. A negative `i` passes the size test and makes at() throw std::out_of_range.
void GridData::GetPos(int i, int& x, int& y) const {
  x = y = 0;
  if (i >= std::ssize(pos)) return;
  if (col < 1) throw ContentError("a formation needs at least one lane");
  const int cell = pos.at(i);
  x = cell / col;
  y = cell % col;
}

void GameOtherConfig::Describe(TypeBuilder<GameOtherConfig>& type) {
  type.Field("show_daily", &GameOtherConfig::show_daily)
      .Field("monsterBaseMoveSpeed", &GameOtherConfig::monsterBaseMoveSpeed)
      .Field("gravity", &GameOtherConfig::gravity)
      .Field("monsterSpeed", &GameOtherConfig::monsterSpeed)
      .Field("castleDeadChangeInterval", &GameOtherConfig::castleDeadChangeInterval)
      .Field("skyRange", &GameOtherConfig::skyRange)
      .Field("skillFixedPos", &GameOtherConfig::skillFixedPos)
      .Field("formation", &GameOtherConfig::formation)
      .Field("minerBaseMoveSpeed", &GameOtherConfig::minerBaseMoveSpeed)
      .Field("barrelTimes", &GameOtherConfig::barrelTimes)
      .Field("lineBuffTime", &GameOtherConfig::lineBuffTime)
      .Field("buffMinerID", &GameOtherConfig::buffMinerID)
      .Field("buffMinerOutputFactor", &GameOtherConfig::buffMinerOutputFactor)
      .Field("canLineUpgrade", &GameOtherConfig::canLineUpgrade)
      .Field("noCanLineUpgrade", &GameOtherConfig::noCanLineUpgrade);
}

// `id` is the place in the list, not GridData::id: 3 returns formation[2]. The reference points
// into `formation`, so it lasts only until that vector changes.
const GridData& GameOtherConfig::GetFormation(int id) const {
  if (id < 1 || id > std::ssize(formation)) {
    throw std::out_of_range(fmt::format("there is no formation {} among {}", id, formation.size()));
  }
  return formation[id - 1];
}

}  // namespace orehold
