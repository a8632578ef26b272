#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace orehold {

/// Puts the mesh beside it on a sorting layer and order of its own once, so that it sorts among the sprites.
class MeshRenderLayer : public Component {
 public:
  static void Describe(TypeBuilder<MeshRenderLayer>& type);

  int _orderInLayer = 0;
  /// A name; empty leaves the layer as it is.
  std::string _sortingLayer;

 private:
  void Awake() override;
};

}  // namespace orehold
