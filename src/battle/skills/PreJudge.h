#pragma once

#include "engine/core/Math.h"

namespace orehold::Skill {

class BaseSkill;

/// Aims a volley ahead of a target that walks.
struct PreJudge {
  /// The point to aim at, and in `speed` the flight speed that reaches it.
  static Vec3 Judge(const BaseSkill& skill, float& speed);
};

}  // namespace orehold::Skill
