/*
 * Stores the slant of the ground and picks random drop points in a disc around the configured sky
 * position.
 */
#include "battle/objects/GameHelp.h"

#include "data/config/GameOtherConfig.h"
#include "engine/core/Random.h"

namespace orehold {

void GameHelp::SetGround(Vec3 ground, float factor) {
  GameHelp& help = Instance();
  help.ground = ground;
  help.factor = factor;
  // Each row of the matrix is a column of glm's.
  help.matrix = Mat4(1);
  help.matrix[2][1] = factor;
  // Together these give y + factor * (z - ground.z): with factor 0.5, four units deeper raises a
  // point by 2.
  help.matrix[3][1] = -factor * ground.z;
}

void GameHelp::GetRandomDropPos(Vec3& sky, Vec3& landing) {
  const Vec4 range = GameOtherConfig::Instance().skyRange;
  const Vec2 p = Random().InsideUnitCircle();
  sky = Vec3(range) + Vec3(p.x * range.w, 0, p.y * range.w);
  landing = {sky.x, GroundHeight(), sky.z};
}

}  // namespace orehold
