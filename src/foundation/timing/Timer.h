#pragma once

#include <map>

#include "foundation/messages/Args.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

/// Runs callbacks after a delay in game time. Each AddTimer gives the timer's id, or 0 for an empty callback.
class Timer : public MonoSingleton<Timer> {
 public:
  int AddTimer(float delayed, Callback<> func) { return AddTimer(delayed, 1, std::move(func)); }
  /// Runs `count` times, `delayed` apart, or until it is removed when `count` is 0 or less.
  int AddTimer(float delayed, int count, Callback<> func);
  int AddTimer(float delayed, Callback<const Args&> func, const Args& arg) {
    return AddTimer(delayed, 1, std::move(func), arg);
  }
  int AddTimer(float delayed, int count, Callback<const Args&> func, const Args& arg);

  /// Whether there was such a timer.
  bool RemoveTimer(int timerId) { return infos.erase(timerId) != 0; }

 private:
  struct Info {
    float time = 0;
    int count = 0;
    float delayed = 0;
    Callback<> func;
    Callback<const Args&> func1;
    Args arg;
  };

  void Update() override;
  int Schedule(Info info);
  void CountRun(int timerId);

  std::map<int, Info> infos;
  std::vector<int> temp;
  int id = 0;
};

}  // namespace orehold
