#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/resources/Asset.h"

namespace orehold {

/// Keyed changes to a node and those below it, played by an Animation.
class AnimationClip final : public Asset {
 public:
  enum class Property : std::uint8_t { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, Color, Active, Field };

  struct Track {
    /// From the node of the Animation.
    std::string path;
    Property property = Property::X;
    /// For a Field: its component's class, and its name.
    const TypeInfo* type = nullptr;
    std::string field;
    /// A curve for each number in the value. Other values change at their keys: the first curve counts through them.
    std::array<Curve, 4> curves;
    std::vector<Data> steps;
    /// As written, to say where when the node does not fit.
    Data source;
  };

  /// An operation to call on each of the node's components that has it.
  struct Call {
    static void Describe(TypeBuilder<Call>& type);

    float time = 0;
    std::string operation;
    Data text;
  };

  static void Describe(TypeBuilder<AnimationClip>& type);
  void OnLoaded(const Data& document) override;

  /// In seconds: up to its last key or event, unless it gives a duration.
  float Length() const { return duration; }

  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Call> events;

 private:
  float duration = 0;
  Data trackData;
};

}  // namespace orehold
