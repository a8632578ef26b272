#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace orehold {

class Collider;

struct RaycastHit {
  Handle<Collider> collider;
  Vec3 point;
  float distance = 0;
};

/// A shape that queries find, on its node's layer, while it is active and enabled.
class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  /// The box along the world's axes that holds it.
  const Bounds& GetBounds() const;
  /// The nearest point on or in it.
  virtual Vec3 ClosestPoint(Vec3 point) const = 0;
  /// Where the ray enters it, within `maxDistance` world units. One that starts inside or has no direction misses.
  std::optional<RaycastHit> Raycast(Ray ray, float maxDistance);

  void OnValidate() override { boundsVersion.reset(); }

  /// Marks an area that is no obstacle. Queries find it all the same.
  bool isTrigger = false;

 protected:
  virtual Bounds LocalBounds() const = 0;
  /// How many lengths of its direction a ray in the node's own space runs before it enters.
  virtual std::optional<float> Entry(const Ray& local) const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

  mutable Bounds bounds;
  mutable std::optional<std::uint32_t> boundsVersion;
  std::optional<int> listedLayer;
};

}  // namespace orehold
