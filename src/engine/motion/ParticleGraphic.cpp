/*
 * Hooks the shared emitter to a widget's life, so that each enable restarts its particles.
 */
#include "engine/motion/ParticleGraphic.h"

namespace orehold {

OREHOLD_TYPE(ParticleGraphic, Graphic);

void ParticleGraphic::Describe(TypeBuilder<ParticleGraphic>& type) { DescribeEmitter(type); }

void ParticleGraphic::OnEnable() {
  Graphic::OnEnable();
  Play();
}

}  // namespace orehold
