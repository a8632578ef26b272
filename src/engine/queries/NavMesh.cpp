/*
 * Joins the enabled pieces of ground into one list of triangles in world space and finds the point
 * on them nearest to a given one. OnRead checks indices and areas, and the later steps index and
 * shift by them without further tests. SamplePosition builds the whole triangulation anew at each
 * call, so its cost grows with all the ground in the scene.
 */
#include "engine/queries/NavMesh.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace orehold {
namespace {

Vec3 NearestOnEdge(Vec3 point, Vec3 from, Vec3 to) {
  const float lengthSquared = SqrLength(to - from);
  // An edge of no length would divide by zero.
  return lengthSquared > 0 ? Lerp(from, to, glm::dot(point - from, to - from) / lengthSquared) : from;
}

Vec3 NearestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = Normalized(glm::cross(b - a, c - a));
  // The normal comes from the same order of corners, so these tests work for either winding.
  const auto isInside = [&](Vec3 from, Vec3 to) { return glm::dot(glm::cross(to - from, point - from), normal) > 0; };
  if (isInside(a, b) && isInside(b, c) && isInside(c, a)) return point - normal * glm::dot(point - a, normal);
  const auto nearer = [point](Vec3 first, Vec3 second) { return SqrLength(first - point) < SqrLength(second - point); };
  return std::min({NearestOnEdge(point, a, b), NearestOnEdge(point, b, c), NearestOnEdge(point, c, a)}, nearer);
}

bool AllBelow(const std::vector<int>& numbers, std::size_t limit) {
  // cmp_less compares by value, so without the first test -1 would count as below the limit.
  return std::ranges::all_of(numbers, [limit](int number) { return number >= 0 && std::cmp_less(number, limit); });
}

}  // namespace

OREHOLD_TYPE(NavMesh, Component);

void NavMesh::Describe(TypeBuilder<NavMesh>& type) {
  type.Field("vertices", &NavMesh::vertices).Field("indices", &NavMesh::indices).Field("areas", &NavMesh::areas);
}

void NavMesh::OnRead(const Data& fields) {
  if (indices.size() % 3 != 0 || !AllBelow(indices, vertices.size())) {
    fields.Fail("indices must name three of the vertices for each triangle");
  }
  if (areas.size() > indices.size() / 3 || !AllBelow(areas, 32)) {
    fields.Fail("areas takes at most one number from 0 to 31 for each triangle");
  }
}

NavMeshTriangulation NavMesh::CalculateTriangulation() {
  NavMeshTriangulation whole;
  for (const Handle<NavMesh> piece : Service<Scene>().FindComponents<NavMesh>()) {
    if (!piece->IsEnabled()) continue;
    const int first = static_cast<int>(whole.vertices.size());
    for (const Vec3& vertex : piece->vertices) whole.vertices.push_back(piece->GetNode().TransformPoint(vertex));
    // Indices count from the piece's own first vertex: after a piece of 4 vertices, index 0 of the
    // next becomes 4.
    for (const int index : piece->indices) whole.indices.push_back(first + index);
    whole.areas.insert(whole.areas.end(), piece->areas.begin(), piece->areas.end());
    // Fills in area 0 where the piece names none. Without this the next piece's areas would land
    // on this one's triangles.
    whole.areas.resize(whole.indices.size() / 3);
  }
  return whole;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float maxDistance, int areaMask) {
  const NavMeshTriangulation mesh = CalculateTriangulation();
  std::optional<Vec3> nearest;
  for (std::size_t triangle = 0; triangle < mesh.areas.size(); ++triangle) {
    if ((areaMask >> mesh.areas[triangle] & 1) == 0) continue;
    const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[3 * triangle + n]]; };
    const Vec3 candidate = NearestOnTriangle(position, corner(0), corner(1), corner(2));
    const float distance = glm::distance(candidate, position);
    if (distance > maxDistance) continue;
    // Each find narrows the search, so a later triangle must be as near or nearer to replace it.
    maxDistance = distance;
    nearest = candidate;
  }
  return nearest;
}

}  // namespace orehold
