/*
 * Asks the colliders on the masked layers one by one and writes those that match into the caller's
 * buffer.
 */
#include "engine/queries/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/queries/ColliderLayers.h"

namespace orehold::Physics {

int OverlapBox(Vec3 center, Vec3 halfExtents, std::span<Handle<Collider>> results, int layerMask) {
  const Bounds box{center, glm::abs(halfExtents)};
  std::size_t count = 0;
  Service<ColliderLayers>().ForEach(layerMask, [&](Collider& collider) {
    // Once the buffer is full, further ones are dropped, so the count never exceeds its size.
    if (count < results.size() && box.Intersects(collider.GetBounds())) results[count++] = collider;
  });
  return static_cast<int>(count);
}

int Raycast(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask) {
  std::size_t count = 0;
  Service<ColliderLayers>().ForEach(layerMask, [&](Collider& collider) {
    const std::optional<RaycastHit> hit = collider.Raycast(ray, maxDistance);
    if (!hit) return;
    std::size_t place = count;
    // Moves farther hits back to open a place, and one pushed past the end is lost. In a buffer of
    // 2 that holds 3 and 5, a hit at 4 leaves 3 and 4. Equal distances keep their order of
    // arrival.
    for (; place > 0 && results[place - 1].distance > hit->distance; --place) {
      if (place < results.size()) results[place] = results[place - 1];
    }
    if (place < results.size()) results[place] = *hit;
    count = std::min(count + 1, results.size());
  });
  return static_cast<int>(count);
}

}  // namespace orehold::Physics
