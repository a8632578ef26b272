/*
 * Draws particles without storing them: each frame works out anew, from the seed and the clock,
 * which ones live and how they look. ForEachLiving finds them and hands each one's random stream
 * to Shaped, which turns age into place, size and color for DrawParticles. In world space, Follow
 * must record the node's path as it moves, so that PositionAt can tell where a particle was born.
 * Reach and Wake measure how far the particles and that path extend.
 */
#include "engine/motion/ParticleEmitter.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/drawing/DrawList.h"
#include "engine/motion/Placement.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"

namespace orehold {
namespace {

// With 32 footsteps there are 31 gaps, each at least a 31st of the longest life.
constexpr std::size_t kMostFootsteps = 32;

/// The distance covered from a speed of 1 under drag.
float Coasted(float drag, float age) { return drag > 0 ? -std::expm1(-drag * age) / drag : age; }

/// The distance fallen from rest under a gravity of 1 and drag, given what `Coasted` gives for the same age.
float Fallen(float drag, float age, float coasted) { return drag > 0.01f ? (age - coasted) / drag : age * age / 2; }

// `choices` must not be empty; both callers check that first.
template <class T>
const T& OneFrom(const std::vector<T>& choices, RandomStream& random) {
  return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

}  // namespace

struct ParticleEmitter::Particle {
  Handle<Sprite> sprite;
  Placement placement;
  Color color;
};

OREHOLD_ENUM(ParticleEmitter::Shape, Point, Circle, Box);

FloatRange FloatRange::FromData(const Data& data) {
  if (!data.IsList()) return {data.AsFloat()};
  if (data.children.size() != 2) data.Expected("a number or [min, max]");
  // The ends may come in either order: [5, 2] is read as 2 to 5.
  const auto [low, high] = std::minmax({data.children[0].AsFloat(), data.children[1].AsFloat()});
  return {low, high};
}

Data FloatRange::ToData() const { return min == max ? Data::OfNumber(min) : Codec<Vec2>::Write({min, max}); }

float FloatRange::Pick(RandomStream& random) const { return random.Range(min, max); }

void ParticleEmitter::CheckFields(const Data& fields) const {
  // Written as a negation so that NaN is refused too. Bursts divide by the duration, and Shaped
  // divides by the life.
  if (!(duration > 0)) fields.At("duration").Expected("a duration above 0");
  if (!(lifetime.min > 0)) fields.At("lifetime").Expected("a lifetime above 0");
  if (drag < 0) fields.At("drag").Expected("a drag from 0 up");
}

void ParticleEmitter::Play() {
  startTime = Time::PreciseNow();
  stopTime.reset();
  // A new seed changes every particle, while keeping it from frame to frame is what keeps each
  // particle the same.
  seed = CosmeticRandom().Next();
  footsteps.clear();
  // Tells Wake that its stored box is out of date.
  ++footstepsVersion;
  if (worldSpace) footsteps.reserve(kMostFootsteps);
}

void ParticleEmitter::Stop() {
  // Kept in the emitter's own time, as births are compared with it. A second call changes nothing,
  // and particles already born live out their lives.
  if (!stopTime) stopTime = Clock();
}

// Negative until the delay has passed, when nothing is born yet. Prewarming starts one longest
// life in instead, so that a steady stream is already full.
double ParticleEmitter::Clock() const { return Time::PreciseNow() - startTime + (prewarm ? lifetime.max : -delay); }

bool ParticleEmitter::IsAlive() const {
  const bool emitting = !stopTime && (loop || Clock() < duration);
  return emitting || ParticleCount() > 0;
}

template <class Visitor>
void ParticleEmitter::ForEachLiving(Visitor visit) const {
  const double now = Clock();
  const double earliest = std::max(now - lifetime.max, 0.0);
  const double latest = stopTime.value_or(now);
  if (latest < earliest) return;

  // A particle's number alone decides all that is random about it. Those of the stream are even, those of bursts odd.
  const auto emit = [&](double birth, std::int64_t number) {
    // The life is drawn first, so each visitor gets the stream at the same point. Adding a draw
    // before it, or one that depends on age, would make particles change as they live.
    RandomStream random(RandomStream(seed + static_cast<std::uint64_t>(number)).Next());
    const auto age = static_cast<float>(now - birth);
    if (const float life = lifetime.Pick(random); age < life) visit(random, age, life);
  };

  if (rate > 0) {
    // Counts from the clock's zero, not from the window, so a particle keeps its number. At 5
    // seconds, with a longest life of 2 and a rate of 10, this runs from 30 to 50.
    for (auto i = static_cast<std::int64_t>(std::ceil(earliest * rate));; ++i) {
      const double birth = static_cast<double>(i) / rate;
      if (birth > latest || (!loop && birth >= duration)) break;
      emit(birth, 2 * i);
    }
  }

  if (burst <= 0 && bursts.empty()) return;
  // Only cycles that overlap the window are visited: with a duration of 2, a window from 4 to 7
  // takes cycles 2 and 3.
  const auto lastCycle = loop ? static_cast<std::int64_t>(latest / duration) : 0;
  for (auto cycle = loop ? static_cast<std::int64_t>(earliest / duration) : 0; cycle <= lastCycle; ++cycle) {
    // Sets aside 2^24 numbers for each cycle, so that bursts of different cycles share none while
    // they stay within that count.
    std::int64_t number = cycle << 24;
    const auto emitBurst = [&](float time, int count) {
      const double birth = static_cast<double>(cycle) * duration + time;
      for (int i = 0; i < count && birth >= earliest && birth <= latest; ++i) emit(birth, 2 * (number + i) + 1);
      // Moves on even when the burst lies outside the window, or later bursts would change their
      // numbers once an earlier one had died out.
      number += count;
    };
    emitBurst(0, burst);
    for (const Vec2& timed : bursts) emitBurst(timed.x, static_cast<int>(timed.y));
  }
}

int ParticleEmitter::ParticleCount() const {
  int count = 0;
  ForEachLiving([&count](RandomStream&, float, float) { ++count; });
  return count;
}

ParticleEmitter::Particle ParticleEmitter::Shaped(RandomStream& random, float age, float life, Vec2 down) const {
  // The spread is the whole angle: a direction of 90 with a spread of 60 gives 60 to 120 degrees.
  const float heading = glm::radians(direction + random.Range(-spread, spread) / 2);
  const Vec2 outward(std::cos(heading), std::sin(heading) * flatten);
  Vec2 position;
  if (shape == Shape::Circle) position = outward * radius.Pick(random);
  if (shape == Shape::Box) position = Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * box;

  const Vec2 launch = outward * speed.Pick(random);
  const float coasted = Coasted(drag, age);
  position += launch * coasted + down * gravity * Fallen(drag, age, coasted);

  float turn = angle.Pick(random);
  turn += spin.Pick(random) * age;
  if (alignToVelocity) {
    // The derivative of the position above: the launch speed decays by 1 - drag * coasted, and the
    // speed of falling is what `Coasted` gives.
    const Vec2 velocity = launch * (1 - drag * coasted) + down * gravity * coasted;
    turn += glm::degrees(velocity == Vec2() ? heading : std::atan2(velocity.y, velocity.x));
  }

  Particle particle;
  particle.sprite = sprites.empty() ? sprite : OneFrom(sprites, random);
  const float progress = age / life;
  // The size is a width, so a pick of 32 for a sprite 64 wide scales it by 0.5.
  float scale = size && particle.sprite ? size->Pick(random) / particle.sprite->Size().x : 1;
  if (!sizeOverLife.IsEmpty()) scale *= sizeOverLife.Evaluate(progress);
  particle.placement = PlacementOf(position, turn, stretch * scale);

  if (!colors.empty()) particle.color = OneFrom(colors, random);
  if (endColor) particle.color = Lerp(particle.color, *endColor, progress);
  // Clamped because eases such as OutBack pass their end.
  if (!alphaOverLife.IsEmpty()) particle.color.a *= Clamp01(alphaOverLife.Evaluate(progress));
  return particle;
}

void ParticleEmitter::DrawParticles(DrawList& list, const Node& node, Color tint) const {
  const float pixel = PixelLength(node);
  // Turned into the node's space, so that particles fall down the world however the node is
  // rotated.
  const Vec2 down = gravity != 0 ? Vec2(glm::conjugate(node.Rotation()) * -kUp) : Vec2();
  const bool wasAdditive = std::exchange(list.look.additive, list.look.additive || additive);
  Mat4 birthplace = node.LocalToWorld();
  // The same for every particle of the frame.
  const double now = Time::PreciseNow();
  // Copied before the loop, which overwrites this column with each particle's birthplace.
  const Vec3 here(birthplace[3]);

  ForEachLiving([&](RandomStream& random, float age, float life) {
    const Particle particle = Shaped(random, age, life, down);
    if (!particle.sprite) return;
    if (worldSpace) {
      birthplace[3] = Vec4(PositionAt(now - age, here, now), 1);
      list.SetTransform(birthplace);
    }
    list.AddSprite(*particle.sprite, particle.placement * pixel, particle.color * tint);
  });
  if (worldSpace) list.SetTransform(node.LocalToWorld());
  list.look.additive = wasAdditive;
}

// Adds up the largest value of each part instead of looking at living particles. It is measured
// from the birthplace; how far the path strays from the node is left to Wake.
float ParticleEmitter::Reach(const Node& node) const {
  const auto cornerOf = [this](Handle<Sprite> picture) {
    if (!picture) return 0.0f;
    const Vec2 corner = glm::max(glm::abs(picture->box.Min()), glm::abs(picture->box.Max()));
    return glm::length(corner * stretch) * (size ? size->Largest() / picture->Size().x : 1);
  };
  float corner = cornerOf(sprite);
  for (const Handle<Sprite> picture : sprites) corner = std::max(corner, cornerOf(picture));
  float growth = 1;
  for (const Curve::Key& key : sizeOverLife.Keys()) growth = std::max(growth, key.value);

  const float coasted = Coasted(drag, lifetime.max);
  // Flattening squashes only the vertical, so a factor below 1 doesn't shorten the reach sideways.
  const float flight = (radius.Largest() + speed.Largest() * coasted) * std::max(flatten, 1.0f);
  const float fall = std::abs(gravity) * Fallen(drag, lifetime.max, coasted);
  return (glm::length(box) / 2 + flight + fall + corner * growth) * PixelLength(node);
}

void ParticleEmitter::Follow(const Node& node) {
  if (!worldSpace) return;
  // Spaced so that the few that are kept reach back over the longest life.
  const double now = Time::PreciseNow();
  if (!footsteps.empty() && now - footsteps.back().time < lifetime.max / (kMostFootsteps - 1)) return;
  // Dropping the oldest from the front keeps the times in order, as the search in PositionAt
  // needs.
  if (footsteps.size() == kMostFootsteps) footsteps.erase(footsteps.begin());
  footsteps.push_back({now, node.Position()});
  ++footstepsVersion;
}

Vec3 ParticleEmitter::PositionAt(double time, Vec3 present, double now) const {
  const auto after = std::ranges::upper_bound(footsteps, time, {}, &Footstep::time);
  const Footstep next = after == footsteps.end() ? Footstep{now, present} : *after;
  // Before the first footstep its own position stands in, and without any the present one does.
  // The second test keeps the division below from a span of 0 for a particle born right now.
  if (after == footsteps.begin() || next.time <= time) return next.position;
  const Footstep& last = *(after - 1);
  return Lerp(last.position, next.position, static_cast<float>((time - last.time) / (next.time - last.time)));
}

float ParticleEmitter::PixelLength(const Node& node) const {
  const std::uint32_t lineage = node.LineageVersion();
  // `found` is kept beside the handle to tell a rectangle that has since gone, which calls for a
  // new search, from a lineage that had none.
  if (!lastRect.known || lastRect.lineage != lineage || (lastRect.found && !lastRect.rect)) {
    Handle<RectTransform> rect;
    for (const Node* at = &node; at && !rect; at = at->Parent().Get()) rect = at->GetRect();
    lastRect = {rect, lineage, bool(rect), true};
  }
  return lastRect.found ? 1 : 1 / kPixelsPerUnit;
}

Vec3 ParticleEmitter::Wake(const Node& node) const {
  if (footsteps.empty()) return {};
  // The box is rebuilt only when the footsteps change, while the node's own position is read on
  // each call.
  if (footprint.version != footstepsVersion) {
    footprint = {footsteps.front().position, footsteps.front().position, footstepsVersion};
    for (const Footstep& step : footsteps) {
      footprint.low = glm::min(footprint.low, step.position);
      footprint.high = glm::max(footprint.high, step.position);
    }
  }
  // Rounding keeps the order of the differences, so along each axis the farthest footstep is at one end of the box.
  const Vec3 here = node.Position();
  return glm::max(Vec3(), glm::max(glm::abs(footprint.low - here), glm::abs(footprint.high - here)));
}

}  // namespace orehold
