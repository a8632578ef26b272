/*
 * Keeps named values in a list searched from the front, one entry to a name, and lays those that
 * show over a look.
 */
#include "engine/drawing/PropertyBlock.h"

namespace orehold {

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
  for (const auto& [key, value] : entries) {
    if (key == name) return &value;
  }
  return nullptr;
}

void PropertyBlock::Set(std::string_view name, const Value& value) {
  for (auto& entry : entries) {
    if (entry.first != name) continue;
    entry.second = value;
    return;
  }
  entries.emplace_back(name, value);
}

void PropertyBlock::ApplyTo(Look& look) const {
  if (IsEmpty()) return;
  // The tint is replaced before its alpha is scaled: a "_Color" alpha of 0.8 with an
  // "_OcclusionAlpha" of 0.5 gives 0.4.
  look.tint = Get("_Color", look.tint);
  look.tint.a *= Get("_OcclusionAlpha", 1.0f);
  const Color emission = GetColor("_Emission");
  look.emission += Vec3(emission.r, emission.g, emission.b);
}

}  // namespace orehold
