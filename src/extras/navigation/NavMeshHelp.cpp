/*
 * Collects the triangles of one area from the navigation mesh and turns a randomly drawn triangle
 * into a point. CheckAreaData builds a list of corner indices for an area on first request and
 * keeps it by area number; the random pick and Test both go through it. Awake records the
 * component as the current instance and prepares the list for preArea.
 */
#include "extras/navigation/NavMeshHelp.h"

#include <fmt/core.h>

#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/queries/NavMesh.h"

namespace orehold {
namespace {

struct LastNavMeshHelp {
  Handle<NavMeshHelp> instance;
};

}  // namespace

OREHOLD_TYPE(NavMeshHelp, Component);

void NavMeshHelp::Describe(TypeBuilder<NavMeshHelp>& type) {
  type.Field("preArea", &NavMeshHelp::preArea).Method("Test", &NavMeshHelp::Test);
}

Handle<NavMeshHelp> NavMeshHelp::Instance() { return Service<LastNavMeshHelp>().instance; }

void NavMeshHelp::Awake() {
  Service<LastNavMeshHelp>().instance = this;
  CheckAreaData(preArea);
}

const std::vector<int>& NavMeshHelp::CheckAreaData(int area) {
  // An area that turned out to have no triangles is kept as an empty list too, so it is not
  // searched again.
  if (const auto found = indices.find(area); found != indices.end()) return found->second;
  NavMeshTriangulation mesh = NavMesh::CalculateTriangulation();
  vertices = std::move(mesh.vertices);
  std::vector<int> list;
  for (std::size_t t = 0; t < mesh.areas.size(); ++t) {
    if (mesh.areas[t] != area) continue;
    // Triangle t owns the index entries 3t to 3t + 2: triangle 2 takes entries 6, 7 and 8.
    for (std::size_t corner = 3 * t; corner < 3 * t + 3; ++corner) list.push_back(mesh.indices.at(corner));
  }
  // The map does not move its entries when others are added, so the returned reference stays good.
  return indices.emplace(area, std::move(list)).first->second;
}

Vec3 NavMeshHelp::GetNavMeshRandomPos(int area) {
  const std::vector<int>& list = CheckAreaData(area);
  const int n = static_cast<int>(list.size());
  if (n < 3) {
    LogError(fmt::format("NavMeshHelp: area {} has no triangles to choose from", area));
    return {};
  }
  // The draw stops one short of the end, so the last triangle is a little less likely than the others.
  const int a = Random().Range(0, n - 1);
  // Rounds the draw down to a triangle's first corner: 7 becomes 6.
  const std::size_t i = static_cast<std::size_t>(a / 3) * 3;
  const auto corner = [&](std::size_t k) { return vertices.at(static_cast<std::size_t>(list[i + k])); };
  // Weights of 1/4, 1/4 and 1/2 keep the point inside, and give each triangle one fixed point.
  return ((corner(0) + corner(1)) * 0.5f + corner(2)) * 0.5f;
}

void NavMeshHelp::Test() {
  const Handle<Node> node = Node::Create("xxxx");
  const Handle<MeshRenderer> mesh = node->AddComponent<MeshRenderer>();
  mesh->vertices = vertices;
  mesh->triangles = CheckAreaData(preArea);
}

}  // namespace orehold
