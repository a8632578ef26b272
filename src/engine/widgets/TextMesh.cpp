#include "engine/widgets/TextMesh.h"

#include "engine/drawing/DrawList.h"

namespace orehold {

OREHOLD_TYPE(TextMesh, Renderer);

Bounds TextMesh::LocalBounds() const {
  const Handle<Text> label = GetNode().GetComponent<Text>();
  const Rect drawn = label ? label->DrawnRect() : Rect();
  return {Vec3(drawn.Center(), 0) / kPixelsPerUnit, Vec3(drawn.Size() / 2.0f, 0) / kPixelsPerUnit};
}

void TextMesh::Draw(DrawList& list) {
  const Handle<Text> label = GetNode().GetComponent<Text>();
  if (!label) return;
  list.SetTransform(glm::scale(GetNode().LocalToWorld(), Vec3(1 / kPixelsPerUnit)));
  label->Draw(list);
}

}  // namespace orehold
