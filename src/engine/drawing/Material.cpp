/*
 * Holds shared look settings and named numbers, and turns the settings into a Look, whose emission
 * stays at its default.
 */
#include "engine/drawing/Material.h"

namespace orehold {

OREHOLD_TYPE(Material, Asset);

void Material::Describe(TypeBuilder<Material>& type) {
  type.Field("grey", &Material::grey)
      .Field("tint", &Material::tint)
      .Field("additive", &Material::additive)
      .Field("renderQueue", &Material::renderQueue)
      .Field("floats", &Material::floats);
}

Look Material::LookOf(Handle<Material> material) {
  if (!material) return {};
  return {.tint = material->tint, .grey = material->grey, .additive = material->additive};
}

float Material::GetFloat(std::string_view property) const {
  // Looks the name up without adding it, so asking for an absent one leaves `floats` unchanged.
  const auto found = floats.find(property);
  return found == floats.end() ? 0 : found->second;
}

}  // namespace orehold
