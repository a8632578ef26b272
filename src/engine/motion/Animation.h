#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/ClipBinding.h"
#include "engine/scene/Component.h"

namespace orehold {

/// Plays one clip at a time on its node. A clip that ends holds its last pose; stopping it, disabling the component or
/// playing another puts back what it changed.
class Animation final : public Component {
 public:
  static void Describe(TypeBuilder<Animation>& type);

  /// Plays the default clip from its start.
  void Play();
  /// Throws for a name that it has no clip for.
  void Play(std::string_view name);
  void Stop();
  bool IsPlaying() const { return playing; }
  bool IsPlaying(std::string_view name) const { return playing && current == GetClip(name); }

  /// `clip`, or else the first of `clips`.
  Handle<AnimationClip> DefaultClip() const;
  /// Absent for an unknown name.
  Handle<AnimationClip> GetClip(std::string_view name) const;

  Handle<AnimationClip> clip;
  Named<Handle<AnimationClip>> clips;
  /// Whether `clip` starts whenever the component is enabled.
  bool playOnEnable = true;
  float speed = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Animate() override;

  void Begin(Handle<AnimationClip> next);
  void Sample();
  void Call(const AnimationClip::Call& call);

  Handle<AnimationClip> current;
  std::vector<ClipBinding> bindings;
  float time = 0;
  std::size_t nextEvent = 0;
  /// Counts starts and stops, so that a frame's work notices when one of its own effects has overtaken it.
  unsigned run = 0;
  bool playing = false;
};

}  // namespace orehold
