#pragma once

#include <cstdint>

namespace orehold {

/// How a change is spread over its time.
enum class Ease : std::uint8_t {
  // clang-format off
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// The share of the change made at `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace orehold
