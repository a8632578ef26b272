#pragma once

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonGraphic.h"

/// Plays on track 0 of a rig, be it in the world or in the interface. Each operation gives the seconds that the
/// animation lasts at speed 1, and throws for one that the rig lacks.
namespace orehold::RiggetAnimationTool {

inline constexpr float kUsualMix = 0.2f;

/// With `skip` the rig moves on by this frame's time at once.
float PlayAnimation(SkeletonPlayer& skeleton, std::string_view name, bool loop, float speed = 1, float mix = kUsualMix,
                    bool skip = false);
/// Starts when the one that plays has ended.
float AddAnimation(SkeletonPlayer& skeleton, std::string_view name, bool loop, float mix = kUsualMix);

template <class Rig>
float PlayAnimation(Handle<Rig> skeleton, std::string_view name, bool loop, float speed = 1, float mix = kUsualMix,
                    bool skip = false) {
  return PlayAnimation(*skeleton, name, loop, speed, mix, skip);
}

template <class Rig>
float AddAnimation(Handle<Rig> skeleton, std::string_view name, bool loop, float mix = kUsualMix) {
  return AddAnimation(*skeleton, name, loop, mix);
}

}  // namespace orehold::RiggetAnimationTool
