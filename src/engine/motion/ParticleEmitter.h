#pragma once

#include <optional>
#include <vector>

#include "engine/drawing/Sprite.h"
#include "engine/motion/Curve.h"

namespace orehold {

class DrawList;
class Node;
class RandomStream;
class RectTransform;

/// Written as one number, or as `[min, max]` to draw from.
struct FloatRange {
  static FloatRange FromData(const Data& data);
  Data ToData() const;

  float Pick(RandomStream& random) const;
  float Largest() const { return std::max(std::abs(min), std::abs(max)); }

  float min = 0;
  float max = min;
};

/// What particles in the world and in the interface have in common. Nothing is simulated: each particle is worked out
/// from a seed and its age when it is drawn. Lengths are in layout pixels.
class ParticleEmitter {
 public:
  enum class Shape { Point, Circle, Box };

  /// Starts afresh, as it does whenever it is enabled.
  void Play();
  /// Emits no more, and lets those that are out live on.
  void Stop();
  /// Whether any particle is out or yet to come.
  bool IsAlive() const;
  int ParticleCount() const;

  Handle<Sprite> sprite;
  std::vector<Handle<Sprite>> sprites;

  int burst = 0;
  /// Each a time and a count.
  std::vector<Vec2> bursts;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  bool prewarm = false;
  float delay = 0;
  FloatRange lifetime{1};

  Shape shape = Shape::Point;
  FloatRange radius;
  Vec2 box;
  FloatRange speed;
  float direction = 90;
  float spread = 360;
  float flatten = 1;
  float gravity = 0;
  float drag = 0;
  bool worldSpace = false;

  std::optional<FloatRange> size;
  Vec2 stretch{1};
  Curve sizeOverLife, alphaOverLife;
  std::vector<Color> colors;
  std::optional<Color> endColor;
  FloatRange angle, spin;
  bool alignToVelocity = false;
  bool additive = false;

 protected:
  ~ParticleEmitter() = default;

  template <class T>
  static void DescribeEmitter(TypeBuilder<T>& type) {
    using E = ParticleEmitter;
    type.Field("sprite", &E::sprite).Field("sprites", &E::sprites);
    type.Field("burst", &E::burst).Field("bursts", &E::bursts).Field("rate", &E::rate).Field("delay", &E::delay);
    type.Field("duration", &E::duration).Field("loop", &E::loop).Field("prewarm", &E::prewarm);
    type.Field("lifetime", &E::lifetime).Field("shape", &E::shape).Field("radius", &E::radius).Field("box", &E::box);
    type.Field("speed", &E::speed).Field("direction", &E::direction).Field("spread", &E::spread);
    type.Field("flatten", &E::flatten).Field("gravity", &E::gravity).Field("drag", &E::drag);
    type.Field("worldSpace", &E::worldSpace).Field("size", &E::size).Field("stretch", &E::stretch);
    type.Field("sizeOverLife", &E::sizeOverLife).Field("alphaOverLife", &E::alphaOverLife);
    type.Field("colors", &E::colors).Field("endColor", &E::endColor).Field("angle", &E::angle).Field("spin", &E::spin);
    type.Field("alignToVelocity", &E::alignToVelocity).Field("additive", &E::additive);
    type.Method("Play", &E::Play).Method("Stop", &E::Stop);
  }

  void CheckFields(const Data& fields) const;
  /// Remembers where the node has been, for particles that stay behind.
  void Follow(const Node& node);
  /// How far from where it was emitted any part of a particle can get, in the node's space.
  float Reach(const Node& node) const;
  /// How far the node is from the places that it remembers, along each of the world's axes.
  Vec3 Wake(const Node& node) const;
  void DrawParticles(DrawList& list, const Node& node, Color tint) const;

 private:
  struct Footstep {
    double time;
    Vec3 position;
  };
  struct Particle;

  double Clock() const;
  template <class Visitor>
  void ForEachLiving(Visitor visit) const;
  Particle Shaped(RandomStream& random, float age, float life, Vec2 down) const;
  /// Where the node was at `time`, given where it is `now`.
  Vec3 PositionAt(double time, Vec3 present, double now) const;
  /// The length of a layout pixel in the node's space.
  float PixelLength(const Node& node) const;

  double startTime = 0;
  /// On its own clock.
  std::optional<double> stopTime;
  std::uint64_t seed = 0;
  std::vector<Footstep> footsteps;
  /// Changes whenever the footsteps do.
  std::uint32_t footstepsVersion = 1;
  /// The rectangle nearest above the node, if any, when it was last looked for, with what that finding depends on: a
  /// rectangle comes to a node by being added, which counts as a change of lineage below it, and one that is destroyed
  /// leaves its handle absent.
  mutable struct {
    Handle<RectTransform> rect;
    std::uint32_t lineage = 0;
    bool found = false, known = false;
  } lastRect;
  /// The smallest box around the footsteps, for the footsteps of that version.
  mutable struct {
    Vec3 low, high;
    std::uint32_t version = 0;
  } footprint;
};

}  // namespace orehold
