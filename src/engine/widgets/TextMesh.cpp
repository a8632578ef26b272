/*
 * Draws a label in world space by scaling its layout pixels down by kPixelsPerUnit.
 */
#include "engine/widgets/TextMesh.h"

#include "engine/drawing/DrawList.h"

namespace orehold {

OREHOLD_TYPE(TextMesh, Renderer);

Handle<Text> TextMesh::Found() const {
  if (!found) found = GetNode().GetComponent<Text>();
  return found;
}

Bounds TextMesh::LocalBounds() const {
  const Handle<Text> label = Found();
  const Rect drawn = label ? label->DrawnRect() : Rect();
  // Holds the centre and half the size, divided by the same factor that Draw scales by, so that
  // bounds and letters agree.
  return {Vec3(drawn.Center(), 0) / kPixelsPerUnit, Vec3(drawn.Size() / 2.0f, 0) / kPixelsPerUnit};
}

void TextMesh::Draw(DrawList& list) {
  const Handle<Text> label = Found();
  if (!label) return;
  list.SetTransform(glm::scale(GetNode().LocalToWorld(), Vec3(1 / kPixelsPerUnit)));
  label->Draw(list);
}

}  // namespace orehold
