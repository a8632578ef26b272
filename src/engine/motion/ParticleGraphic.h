#pragma once

#include "engine/motion/ParticleEmitter.h"
#include "engine/widgets/Graphic.h"

namespace orehold {

/// Particles that are drawn, clipped and faded with the widgets around them.
class ParticleGraphic final : public Graphic, public ParticleEmitter {
 public:
  static void Describe(TypeBuilder<ParticleGraphic>& type);

  void Draw(DrawList& list) override { DrawParticles(list, GetNode(), color); }
  void OnRead(const Data& fields) override { CheckFields(fields); }

 private:
  void OnEnable() override;
  void LateUpdate() override { Follow(GetNode()); }
};

}  // namespace orehold
