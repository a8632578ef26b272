#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

namespace orehold {

struct Data;

/// A number that changes over time, given by keys. It holds its first value before them and its last after them.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// For the way to this key.
    Ease ease = Ease::InOutSine;
  };

  /// A key with the slopes at which the curve reaches and leaves it.
  struct TangentKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}
  static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
  /// Cubic between its keys.
  static Curve WithTangents(std::initializer_list<TangentKey> keys);

  /// A list of `[time, value]` and `[time, value, ease]`, or one number for a constant.
  static Curve FromData(const Data& data);
  /// Checks a list of keys with values of any kind, and gives their times and easings.
  static std::vector<Key> ReadTiming(const Data& data);
  Data ToData() const;

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
  /// What a curve of the eased keys from `first` to `end` gives at `time`, for keys that are kept elsewhere.
  static float Evaluate(const Key* first, const Key* end, float time) {
    if (first == end) return 0;
    // The keys are in order of time, so a curve that has ended holds its last value without a search.
    if (end[-1].time <= time) return end[-1].value;
    const Key* to = first;
    while (to->time <= time) ++to;
    if (to == first) return first->value;
    const Key& from = to[-1];
    return LerpUnclamped(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
  }
  bool IsEmpty() const { return keys.empty(); }
  std::span<const Key> Keys() const { return keys; }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  struct Slopes {
    float in, out;
  };

  std::vector<Key> keys;
  /// One for each key, or none for a curve that is eased.
  std::vector<Slopes> slopes;
};

}  // namespace orehold
