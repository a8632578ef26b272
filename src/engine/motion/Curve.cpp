/*
 * Builds curves from keys or data, writes them back and gives their value at a time. A curve with
 * slopes is worked out here as a cubic, while one without goes to the static overload, which eases
 * from key to key. Both search forward and so need keys in order of time, which ReadTiming
 * enforces for data.
 */
#include "engine/motion/Curve.h"

#include "engine/types/TypeBuilder.h"

namespace orehold {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
  return {{fromTime, fromValue}, {toTime, toValue, Ease::Linear}};
}

Curve Curve::WithTangents(std::initializer_list<TangentKey> keys) {
  Curve curve;
  for (const TangentKey& key : keys) {
    curve.keys.push_back({key.time, key.value});
    curve.slopes.push_back({key.inTangent, key.outTangent});
  }
  return curve;
}

// Leaves each value at 0, since it may be of any kind; FromData fills them in afterwards by index.
std::vector<Curve::Key> Curve::ReadTiming(const Data& data) {
  std::vector<Key> timing;
  for (const Data& item : data.Items()) {
    const std::vector<Data>& parts = item.children;
    if (!item.IsList() || parts.size() < 2 || parts.size() > 3) item.Expected("[time, value] or [time, value, ease]");
    Key key{parts[0].AsFloat()};
    // Equal times pass and make a jump: with keys [1, 0] and [1, 5] the curve gives 5 from time 1
    // on.
    if (!timing.empty() && key.time < timing.back().time) parts[0].Expected("a time no earlier than the key before");
    if (parts.size() == 3) key.ease = ReadValue<Ease>(parts[2]);
    timing.push_back(key);
  }
  return timing;
}

Curve Curve::FromData(const Data& data) {
  if (data.IsScalar()) return {Key{0, data.AsFloat()}};
  Curve curve(ReadTiming(data));
  for (std::size_t i = 0; i < curve.keys.size(); ++i) curve.keys[i].value = data.children[i].children[1].AsFloat();
  return curve;
}

Data Curve::ToData() const {
  Data list = Data::OfList();
  for (const Key& key : keys) {
    list.children.push_back(
        Data::OfList({Data::OfNumber(key.time), Data::OfNumber(key.value), Codec<Ease>::Write(key.ease)}));
  }
  return list;
}

float Curve::Evaluate(float time) const {
  const Key* const first = keys.data();
  const Key* const end = first + keys.size();
  if (slopes.empty()) return Evaluate(first, end, time);
  if (end[-1].time <= time) return end[-1].value;
  const Key* to = first;
  while (to->time <= time) ++to;
  if (to == first) return first->value;

  const Key& from = to[-1];
  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  const std::size_t next = static_cast<std::size_t>(to - first);
  // The slopes' share of a cubic Hermite curve, 0 at both keys. From (0, 0) to (2, 2) with slopes
  // of 1, time 0.5 gives 0.3125 + 0.1875 = 0.5.
  const float bend = span * t * (1 - t) * ((1 - t) * slopes[next - 1].out - t * slopes[next].in);
  return LerpUnclamped(from.value, to->value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace orehold
