#include "foundation/effects/HitEffect.h"

#include "engine/core/Time.h"

namespace orehold {

OREHOLD_TYPE(HitEffect, Component);

void HitEffect::Describe(TypeBuilder<HitEffect>& type) {
  type.Field("color", &HitEffect::color)
      .Field("time", &HitEffect::time)
      .Field("curve", &HitEffect::curve)
      .Field("render", &HitEffect::render)
      .Method("Play", &HitEffect::Play);
}

void HitEffect::Play() {
  t = 0;
  SetEnabled(true);
  if (!render) render = GetNode().GetComponent<Renderer>();
}

void HitEffect::Update() {
  t += Time::Delta();
  if (t > time) return SetEnabled(false);
  const float strength = curve.Evaluate(t / time);
  block.SetColor("_Emission", color * Color{strength, strength, strength, 1});
  render->SetPropertyBlock(block);
}

void HitEffect::OnDisable() {
  if (render) render->ClearPropertyBlock();
}

}  // namespace orehold
