#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace orehold {

/// Triangles in the world: three indices and one area number for each.
struct NavMeshTriangulation {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  std::vector<int> areas;
};

/// A piece of ground that can be walked on. The enabled ones together are the scene's navigation mesh.
class NavMesh final : public Component {
 public:
  static constexpr int kAllAreas = -1;

  static void Describe(TypeBuilder<NavMesh>& type);

  static NavMeshTriangulation CalculateTriangulation();
  /// The nearest point within `maxDistance`. Bit n of the mask admits area n.
  static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance, int areaMask = kAllAreas);

  void OnRead(const Data& fields) override;

 private:
  /// In the node's own space.
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  /// From 0 to 31, for each triangle. Those past the end of the list are in area 0.
  std::vector<int> areas;
};

}  // namespace orehold
