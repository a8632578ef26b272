#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace orehold {

/// Picks points on the navigation mesh within one area, from a list of that area's triangles that it makes once.
class NavMeshHelp : public Component {
 public:
  static void Describe(TypeBuilder<NavMeshHelp>& type);

  /// The one made last; absent until one is made.
  static Handle<NavMeshHelp> Instance();

  /// Three indices into Vertices for each triangle of the area, in the mesh's order.
  const std::vector<int>& CheckAreaData(int area);
  Vec3 GetNavMeshRandomPos() { return GetNavMeshRandomPos(preArea); }
  /// A point inside one of the area's triangles, chosen at random. An area without triangles has none: that is
  /// logged, and the answer is zero.
  Vec3 GetNavMeshRandomPos(int area);
  /// Shows the triangles of `preArea` as a mesh, to check them by eye.
  void Test();

  const std::vector<Vec3>& Vertices() const { return vertices; }

  int preArea = 4;

 private:
  void Awake() override;

  std::map<int, std::vector<int>> indices;
  std::vector<Vec3> vertices;
};

}  // namespace orehold
