/*
 * Hooks the shared emitter to a renderer's life, so that each enable restarts its particles.
 */
#include "engine/motion/ParticleSystem.h"

namespace orehold {

OREHOLD_TYPE(ParticleSystem, Renderer);

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  DescribeEmitter(type);
  type.Field("color", &ParticleSystem::color);
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds = Renderer::WorldBounds();
  // Particles that stayed behind at remembered places would otherwise fall outside these bounds.
  bounds.extents += Wake(GetNode());
  return bounds;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Play();
}

}  // namespace orehold
