/*
 * Draws indexed triangles in one colour, handing each to the list with three vertices of its own.
 */
#include "engine/drawing/MeshRenderer.h"

#include "engine/drawing/DrawList.h"
#include "engine/drawing/PointBounds.h"

namespace orehold {

OREHOLD_TYPE(MeshRenderer, Renderer);

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Field("vertices", &MeshRenderer::vertices)
      .Field("triangles", &MeshRenderer::triangles)
      .Field("color", &MeshRenderer::color);
}

Bounds MeshRenderer::LocalBounds() const { return BoundsAround(vertices); }

void MeshRenderer::Draw(DrawList& list) {
  const auto corner = [&](std::size_t i) {
    // A bad index throws here, even a negative one, which turns into a huge unsigned number.
    return Vertex{vertices.at(static_cast<std::size_t>(triangles[i])), {}, color};
  };
  // One or two indices left at the end are ignored: seven make two triangles.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    list.AddTriangles({}, std::array{corner(i), corner(i + 1), corner(i + 2)}, std::array{0, 1, 2});
  }
}

}  // namespace orehold
