#pragma once

#include <span>

#include "engine/queries/Collider.h"

/// Searches among the colliders as they are at this moment. Bit n of a mask selects layer n. Each query fills the start
/// of the caller's buffer and says how many it wrote.
namespace orehold::Physics {

/// Those whose bounds touch a box along the world's axes: by layer, then in the order in which they came onto it.
int OverlapBox(Vec3 center, Vec3 halfExtents, std::span<Handle<Collider>> results, int layerMask);

/// Those that the ray enters, nearest first.
int Raycast(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask);

}  // namespace orehold::Physics
