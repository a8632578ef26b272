#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

/// Plays pooled effects by resource path, each for `life` seconds of game time. An effect that does not exist is
/// logged, and comes back absent.
class EffectHelp : public MonoSingleton<EffectHelp> {
 public:
  /// Placed in the world. Under a parent its local scale becomes 1.
  Handle<Node> PlayEffect(std::string_view path, Vec3 pos, Quat rotation, float life, Handle<Node> parent = {});
  Handle<Node> PlayEffect(std::string_view path, Vec3 pos, float life);
  /// On the parent, placed and turned as it is.
  Handle<Node> PlayEffect(std::string_view path, Handle<Node> parent, float life);
  /// On the parent and turned as it is.
  Handle<Node> PlayEffect(std::string_view path, Vec3 pos, Handle<Node> parent, float life);
  /// With its x axis turned towards `forward` within the view's plane.
  Handle<Node> PlayEffect(std::string_view path, Vec3 pos, Vec3 forward, float life, Handle<Node> parent = {});

  /// Ends an effect early.
  void Recycle(Handle<Node> effect);

 private:
  struct EffectInfo {
    float recycleTime = 0;
    Handle<Node> effect;
  };

  void LateUpdate() override;

  std::vector<EffectInfo> effects;
};

}  // namespace orehold
