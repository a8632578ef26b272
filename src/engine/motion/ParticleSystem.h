#pragma once

#include "engine/drawing/Renderer.h"
#include "engine/motion/ParticleEmitter.h"

namespace orehold {

/// Particles with a place of their own in the order of drawing.
class ParticleSystem final : public Renderer, public ParticleEmitter {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& type);

  Bounds LocalBounds() const override { return {{}, Vec3(Vec2(Reach(GetNode())), 0)}; }
  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override { DrawParticles(list, GetNode(), color); }
  void OnRead(const Data& fields) override { CheckFields(fields); }

  Color color;

 private:
  void OnEnable() override;
  void LateUpdate() override { Follow(GetNode()); }
};

}  // namespace orehold
