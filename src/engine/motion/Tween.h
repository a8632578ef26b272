#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenPath.h"

namespace orehold {

enum class LoopType { Restart, Yoyo };

/// A change that runs by itself, made by one of the functions in Tweens.h. It sets out from the value that it finds
/// when its delay is over, goes on while its target is inactive, and ends silently when that is destroyed. To keep
/// one, keep a `Handle<Tween>`, which is absent once it has ended.
class Tween final : public Object {
 public:
  /// How a tween reads and writes up to four numbers of its target.
  struct Property {
    Vec4 (*get)(Object& target) = nullptr;
    void (*set)(Object& target, Vec4 value) = nullptr;
  };

  static constexpr int kForever = -1;

  /// OutQuad unless this says otherwise.
  Tween& SetEase(Ease value);
  Tween& SetDelay(float seconds);
  /// How often it plays in all.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Rounds what it writes to whole numbers.
  Tween& SetSnapping(bool value = true);
  /// Makes it ignore the time scale.
  Tween& SetRealTime(bool value = true);
  Tween& OnUpdate(Callback<> callback);
  Tween& OnComplete(Callback<> callback);

  /// For a chain: `step` starts when all before it have ended.
  Tween& Append(Tween& step);
  /// For a chain: `step` starts together with the last one appended.
  Tween& Join(Tween& step);

  /// The seconds of one play.
  float Duration() const { return job.duration; }
  AnyHandle Target() const { return job.target; }

 private:
  friend class TweenRunner;

  struct Job {
    AnyHandle target;
    Property property;
    Vec4 from, to;
    float duration = 0, delay = 0, lastStepStart = 0;
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool running = false, begun = false, chained = false, snapping = false, realTime = false;
    Callback<float> onValue;
    Callback<> onUpdate, onComplete;
  };

  void Advance(float seconds);
  void Begin();
  void Write(float share);
  void End();

  Job job;
  // Outside the job, so that their memory serves the next one.
  TweenPath path;
  std::vector<Handle<Tween>> steps;
};

/// Runs the tweens and reuses those that have ended. Game code goes through Tweens.h.
class TweenRunner : public Object {
 public:
  TweenRunner();

  Tween& Start(AnyHandle target, Tween::Property property, Vec4 to, float seconds);
  Tween& StartValue(AnyHandle target, float from, float to, float seconds, Callback<float> set);
  Tween& StartPath(AnyHandle target, Tween::Property property, std::span<const Vec3> points, PathType type,
                   int resolution, float seconds);
  void Kill(Tween& tween) { tween.End(); }
  void KillAllOf(AnyHandle target);

 private:
  void Tick();

  std::vector<std::unique_ptr<Tween>> running, spare;
};

}  // namespace orehold
