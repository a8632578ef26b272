/*
 * Moves properties, plain values and paths to their ends over time. TweenRunner takes a Tween from
 * its spares, fills in its job and advances it in the Tweens phase, while a chain advances its own
 * steps. Advance works out the progress and Write passes the value on. End wipes the job and
 * renews the identity, and the next sweep in Tick makes the tween a spare again.
 */
#include "engine/motion/Tween.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/motion/TimeSlack.h"

namespace orehold {

Tween& Tween::SetEase(Ease value) {
  job.ease = value;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  job.delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (!steps.empty()) throw std::logic_error("a chain of tweens plays once");
  // Below 0 repeats without end; 0 counts as 1.
  job.loops = count < 0 ? kForever : std::max(count, 1);
  job.loopType = type;
  return *this;
}

Tween& Tween::SetSnapping(bool value) {
  job.snapping = value;
  return *this;
}

Tween& Tween::SetRealTime(bool value) {
  job.realTime = value;
  return *this;
}

Tween& Tween::OnUpdate(Callback<> callback) {
  job.onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
  job.onComplete = std::move(callback);
  return *this;
}

Tween& Tween::Append(Tween& step) {
  job.lastStepStart = job.duration;
  return Join(step);
}

// The step's delay, duration and loops are read here, so they must be set beforehand. Append a
// step of 2 seconds, then one of 1 with a delay of 0.5: the second gets a delay of 2.5 and the
// chain lasts 3.5. Joining one of 3 seconds starts it at 2 and stretches the chain to 5.
Tween& Tween::Join(Tween& step) {
  if (step.job.loops == kForever) throw std::logic_error("an endless tween cannot be part of a chain");
  step.job.chained = true;
  step.job.delay += job.lastStepStart;
  job.duration = std::max(job.duration, step.job.delay + step.job.duration * static_cast<float>(step.job.loops));
  steps.push_back(step);
  return *this;
}

void Tween::Advance(float seconds) {
  // A tween whose target has gone ends without calling onComplete.
  if (job.target.WasSet() && !job.target) return End();
  job.elapsed += seconds;
  const double time = job.elapsed - job.delay;
  if (time < -kTimeSlack) return;
  if (!job.begun) Begin();

  // Any callback may end this tween, which renews its identity.
  const AnyHandle alive = Self();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Brings the step's clock level with the chain's, which leaves out the chain's own delay. The
    // size is asked anew each round, since a callback may end the chain and empty the list.
    if (Tween* step = steps[i].Get()) step->Advance(static_cast<float>(time - step->job.elapsed));
  }
  if (!alive) return;

  // With Yoyo, a duration of 2 and 3 loops, time 2.5 gives plays 1.25, so play 1 runs backwards at
  // 0.75. At time 6 it is over: play 2 runs forwards and lands on 1. A duration of 0 skips the
  // division.
  const bool over = job.loops != kForever && time + kTimeSlack >= static_cast<double>(job.duration) * job.loops;
  const double plays = job.duration > 0 ? std::max(time, 0.0) / job.duration : 0;
  const double play = over ? job.loops - 1 : std::floor(plays);
  const float progress = over ? 1 : static_cast<float>(plays - play);
  const bool backwards = job.loopType == LoopType::Yoyo && std::fmod(play, 2) == 1;
  Write(Eased(job.ease, backwards ? 1 - progress : progress));
  job.onUpdate();
  if (!over || !alive) return;

  // Moved out first, because End wipes the job that holds it.
  const Callback<> onComplete = std::move(job.onComplete);
  End();
  Guarded(onComplete.Owner(), onComplete);
}

void Tween::Begin() {
  job.begun = true;
  // Read only once the delay has passed, so a chained step sets out from where earlier ones left
  // the property.
  if (job.property.get) job.from = job.property.get(*job.target.GetObject());
  if (!path.IsEmpty()) path.BeginAt(Vec3(job.from));
}

void Tween::Write(float share) {
  // The end is taken as it is, free of rounding. A path replaces either value.
  Vec4 value = share == 1 ? job.to : LerpUnclamped(job.from, job.to, share);
  if (!path.IsEmpty()) value = Vec4(path.At(share), 0);
  if (job.snapping) value = glm::round(value);
  if (job.property.set) job.property.set(*job.target.GetObject(), value);
  job.onValue(value.x);
}

void Tween::End() {
  for (const Handle<Tween> step : steps) {
    if (step) step->End();
  }
  steps.clear();
  path.Clear();
  job = {};
  RenewIdentity();
}

TweenRunner::TweenRunner() { Runtime::Current().On(Phase::Tweens).Add(Bind(this, &TweenRunner::Tick)); }

Tween& TweenRunner::Start(AnyHandle target, Tween::Property property, Vec4 to, float seconds) {
  // Only a tween that writes a property needs a target; StartValue passes none to write.
  if (property.set && !target) throw std::logic_error("the target of a tween is missing or has been destroyed");
  if (spare.empty()) spare.push_back(std::make_unique<Tween>());
  Tween& tween = *running.emplace_back(std::move(spare.back()));
  spare.pop_back();
  tween.job.running = true;
  tween.job.target = target;
  tween.job.property = property;
  tween.job.to = to;
  tween.job.duration = seconds > 0 ? seconds : 0;
  return tween;
}

Tween& TweenRunner::StartValue(AnyHandle target, float from, float to, float seconds, Callback<float> set) {
  Tween& tween = Start(target, {}, Vec4(to), seconds);
  tween.job.from = Vec4(from);
  tween.job.onValue = std::move(set);
  return tween;
}

Tween& TweenRunner::StartPath(AnyHandle target, Tween::Property property, std::span<const Vec3> points, PathType type,
                              int resolution, float seconds) {
  if (points.empty()) throw std::invalid_argument("a path needs at least one point");
  Tween& tween = Start(target, property, {}, seconds);
  tween.path.Set(points, type, resolution);
  return tween;
}

void TweenRunner::KillAllOf(AnyHandle target) {
  if (!target.WasSet()) return;
  for (const auto& tween : running) {
    // End leaves the tween in `running`, so this loop stays valid, even when a callback within
    // Tick calls it.
    if (tween->job.target == target) tween->End();
  }
}

void TweenRunner::Tick() {
  // By index, because callbacks start further tweens. Those wait for the next frame.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    // The list may grow during Advance, but the tween itself stays put behind its pointer.
    Tween& tween = *running[i];
    if (!tween.job.running || tween.job.chained) continue;
    try {
      tween.Advance(tween.job.realTime ? Time::UnscaledDelta() : Time::Delta());
    } catch (const std::exception& error) {
      LogException(error, tween.job.target);
      // A tween that throws is ended, and the others still get their turn.
      tween.End();
    }
  }
  for (auto& tween : running) {
    // Swept after the loop, so that indices hold while callbacks run. Moving leaves a null
    // pointer, which the erase drops.
    if (!tween->job.running) spare.push_back(std::move(tween));
  }
  std::erase(running, nullptr);
}

}  // namespace orehold
