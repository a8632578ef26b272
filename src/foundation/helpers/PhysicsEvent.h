#pragma once

#include "engine/queries/PolygonCollider2D.h"

namespace orehold {

/// Relays the start of each trigger contact of the polygons on its node.
class PhysicsEvent : public Component, public TriggerHandler2D {
 public:
  void OnTriggerEnter2D(Handle<PolygonCollider2D> other) override;

  Callback<Handle<PolygonCollider2D>> TriggerEnter2DEvent;
};

}  // namespace orehold
