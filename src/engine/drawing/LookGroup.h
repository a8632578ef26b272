#pragma once

#include "engine/drawing/Renderer.h"

namespace orehold {

/// Gives one look to every renderer on its node and below it, on top of their own.
class LookGroup : public Component {
 public:
  static void Describe(TypeBuilder<LookGroup>& type);

  /// What it adds to the look of one of those renderers.
  Look LookFor(const Renderer& renderer) const;

  Handle<Material> material;
  /// A renderer whose material the others take too, so that changing that one changes the whole group.
  Handle<Renderer> follow;
  Color tint;
  float alpha = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orehold
