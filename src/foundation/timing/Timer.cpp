/*
 * Keeps timers by id and runs those that are due. Schedule sets the first due time, Update gathers
 * the due ids and calls them, and CountRun then erases or reschedules each. Callbacks may add or
 * remove timers, since Update walks a separate list of ids.
 */
#include "foundation/timing/Timer.h"

#include "engine/core/Time.h"

namespace orehold {

OREHOLD_TYPE(Timer, Component);

int Timer::AddTimer(float delayed, int count, Callback<> func) {
  return Schedule({.count = count, .delayed = delayed, .func = std::move(func)});
}

int Timer::AddTimer(float delayed, int count, Callback<const Args&> func, const Args& arg) {
  return Schedule({.count = count, .delayed = delayed, .func1 = std::move(func), .arg = arg});
}

int Timer::Schedule(Info info) {
  if (!info.func && !info.func1) return 0;
  info.time = Time::Now() + info.delayed;
  infos.emplace(++id, std::move(info));
  return id;
}

void Timer::Update() {
  const float now = Time::Now();
  temp.clear();
  for (const auto& [timerId, info] : infos) {
    if (info.time <= now) temp.push_back(timerId);
  }

  for (const int timerId : temp) {
    const auto found = infos.find(timerId);
    if (found == infos.end()) continue;
    // A copy, so that a callback can remove its own timer while it runs.
    const Info due = found->second;
    try {
      due.func();
      due.func1(due.arg);
    } catch (...) {
      // A failed run counts, or it would fail again in every frame and hold up all later timers.
      CountRun(timerId);
      throw;
    }
    CountRun(timerId);
  }
}

void Timer::CountRun(int timerId) {
  const auto found = infos.find(timerId);
  if (found == infos.end()) return;
  Info& info = found->second;
  const bool ownerIsGone = !info.func && !info.func1;
  if (info.count == 1 || ownerIsGone) {
    infos.erase(found);
    return;
  }
  if (info.count > 1) --info.count;
  // Counts from now, not from the old due time: with a delay of 2, a timer due at 10 but run at
  // 10.5 is next due at 12.5.
  info.time = Time::Now() + info.delayed;
}

}  // namespace orehold
