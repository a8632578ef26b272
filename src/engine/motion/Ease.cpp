#include "engine/motion/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/types/TypeBuilder.h"

namespace orehold {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Carries the Back easings a tenth past their end.
constexpr float kOvershoot = 1.70158f;

/// Four arcs, each a quarter as high as the one before.
float Bounces(float t) {
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float SineIn(float t) { return 1 - std::cos(t * kPi / 2); }

float EasedIn(Ease in, float t) {
  switch (in) {
    case Ease::InSine:
      return SineIn(t);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::InElastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    default:
      return Bounces(1 - t);
  }
}

}  // namespace

OREHOLD_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic,
             OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;
  // What curves take unless told otherwise, and so most of what is eased.
  if (ease == Ease::InOutSine) return t < 0.5f ? SineIn(2 * t) / 2 : 1 - SineIn(2 - 2 * t) / 2;

  // The rest come in threes, and the second and third of each are mirrored from the first.
  static constexpr auto kForms = [] {
    std::array<std::uint8_t, static_cast<std::size_t>(Ease::InOutBounce) + 1> forms{};
    for (std::size_t i = static_cast<std::size_t>(Ease::InSine); i < forms.size(); ++i) {
      forms[i] = static_cast<std::uint8_t>((i - static_cast<std::size_t>(Ease::InSine)) % 3);
    }
    return forms;
  }();
  const int form = kForms.at(static_cast<std::size_t>(ease));
  const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EasedIn(in, t);
  if (form == 1) return 1 - EasedIn(in, 1 - t);
  return t < 0.5f ? EasedIn(in, 2 * t) / 2 : 1 - EasedIn(in, 2 - 2 * t) / 2;
}

}  // namespace orehold
