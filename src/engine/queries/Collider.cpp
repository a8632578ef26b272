/*
 * Does for a shape what does not depend on its form: world bounds, taking rays into the node's
 * space, and a place in the list of its layer. The shape supplies LocalBounds and Entry, both in
 * that space. Queries reach it through the list, which OnEnable and OnDisable keep up to date.
 */
#include "engine/queries/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/queries/ColliderLayers.h"
#include "engine/scene/Node.h"

namespace orehold {

OREHOLD_TYPE(Collider, Component);

void Collider::Describe(TypeBuilder<Collider>& type) { type.Field("isTrigger", &Collider::isTrigger); }

const Bounds& Collider::GetBounds() const {
  const std::uint32_t version = GetNode().PlacementVersion();
  // Computed again only when the node's placement has changed or OnValidate has cleared the
  // version.
  if (boundsVersion != version) {
    bounds = LocalBounds().Transformed(GetNode().LocalToWorld());
    boundsVersion = version;
  }
  return bounds;
}

std::optional<RaycastHit> Collider::Raycast(Ray ray, float maxDistance) {
  ray.direction = Normalized(ray.direction);
  // Flattened to nothing, it has no space of its own to take the ray into.
  if (glm::determinant(glm::mat3(GetNode().LocalToWorld())) == 0) return std::nullopt;
  const Mat4 toLocal = GetNode().WorldToLocal();
  // The local direction is not made unit length again, so the result counts world units: at scale
  // 2 it is 0.5 long, and 2 local units come out as 4.
  const auto distance = Entry({TransformPoint(toLocal, ray.origin), TransformVector(toLocal, ray.direction)});
  if (!distance || *distance > maxDistance) return std::nullopt;
  return RaycastHit{this, ray.At(*distance), *distance};
}

void Collider::OnEnable() {
  listedLayer = GetNode().Layer();
  Service<ColliderLayers>().On(*listedLayer).push_back(this);
}

void Collider::OnDisable() {
  // Goes by the remembered layer, because the node's may have changed by now.
  if (listedLayer) std::erase(Service<ColliderLayers>().On(*listedLayer), this);
  listedLayer.reset();
}

void Collider::OnLayerChanged() {
  if (!listedLayer) return;
  OnDisable();
  OnEnable();
}

}  // namespace orehold
