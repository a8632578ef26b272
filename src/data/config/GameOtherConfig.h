#pragma once

#include <vector>

#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

class Sprite;

/// A formation: the cells that the monsters of a group take, numbered row by row from the front.
struct GridData {
  static void Describe(TypeBuilder<GridData>& type);

  int Row() const { return row; }
  /// The number of lanes.
  int Col() const { return col; }
  /// Between rows (x) and between lanes (y).
  Vec2 Spacing() const { return spacing; }
  /// The row `x` and the lane `y` of the group's monster `i`, all from 0. Past the last cell both are 0.
  void GetPos(int i, int& x, int& y) const;

  int id = 0;
  int row = 5;
  int col = 4;
  Vec2 spacing{1, 1};
  std::vector<int> pos;
  std::vector<int> data;
};

/// The tuning values that are set in the scene and not in the tables.
class GameOtherConfig : public MonoSingleton<GameOtherConfig> {
 public:
  static void Describe(TypeBuilder<GameOtherConfig>& type);

  /// Counting from 1. Throws std::out_of_range when there is no such formation.
  const GridData& GetFormation(int id) const;

  /// How many daily tasks are drawn.
  int show_daily = 4;
  /// The speed at which a creature's walk plays at its own pace.
  float monsterBaseMoveSpeed = 1;
  float gravity = -5;
  /// How fast monsters walk home from a fallen castle.
  float monsterSpeed = 3;
  /// Seconds from the castle's blast to its ruin.
  float castleDeadChangeInterval = 1;
  /// The centre and, in w, the radius of the disc that things fall from.
  Vec4 skyRange;
  Vec3 skillFixedPos;
  std::vector<GridData> formation;

  float minerBaseMoveSpeed = 1;
  int barrelTimes = 5;
  float lineBuffTime = 10;
  int buffMinerID = 1;
  float buffMinerOutputFactor = 2;
  Handle<Sprite> canLineUpgrade;
  Handle<Sprite> noCanLineUpgrade;
};

}  // namespace orehold
