#pragma once

#include <array>
#include <bit>
#include <vector>

namespace orehold {

class Collider;

/// The enabled colliders by layer, so that a query never looks at a layer that it did not ask for.
class ColliderLayers {
 public:
  std::vector<Collider*>& On(int layer) { return layers.at(static_cast<std::size_t>(layer)); }

  template <class Visitor>
  void ForEach(int layerMask, Visitor visit) {
    for (auto mask = static_cast<unsigned>(layerMask); mask != 0; mask &= mask - 1) {
      for (Collider* collider : On(std::countr_zero(mask))) visit(*collider);
    }
  }

 private:
  std::array<std::vector<Collider*>, 32> layers;
};

}  // namespace orehold
