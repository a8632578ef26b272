/*
 * Registers with the stage while enabled and works out the look that it adds to a renderer from
 * its material, the followed renderer's material and its tint.
 */
#include "engine/drawing/LookGroup.h"

#include "engine/core/Runtime.h"
#include "engine/drawing/Stage.h"

namespace orehold {

OREHOLD_TYPE(LookGroup, Component);

void LookGroup::Describe(TypeBuilder<LookGroup>& type) {
  type.Field("material", &LookGroup::material)
      .Field("follow", &LookGroup::follow)
      .Field("tint", &LookGroup::tint)
      .Field("alpha", &LookGroup::alpha);
}

void LookGroup::OnEnable() { Service<Stage>().AddLookGroup(*this); }

void LookGroup::OnDisable() { Service<Stage>().RemoveLookGroup(*this); }

Look LookGroup::LookFor(const Renderer& renderer) const {
  Look look = Material::LookOf(material);
  // Skipped when the renderer has that same material itself, or a tint of 0.5 would count twice
  // and become 0.25.
  if (follow && follow->material != renderer.material) look = look * Material::LookOf(follow->material);
  look.tint = look.tint * tint.WithAlpha(tint.a * alpha);
  return look;
}

}  // namespace orehold
