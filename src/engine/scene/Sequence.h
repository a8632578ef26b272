#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace orehold {

/// `co_await NextFrame{}` goes on in the next frame, after the updates.
struct NextFrame {};

/// `co_await WaitSeconds{2}` goes on once that much game time has passed, and never in the same frame.
struct WaitSeconds {
  float seconds = 0;
};

/// A coroutine that a component runs across frames. It should take its parameters by value.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }
    std::suspend_always await_transform(NextFrame) { return await_transform(WaitSeconds{}); }
    std::suspend_always await_transform(WaitSeconds wait) {
      seconds = wait.seconds;
      return {};
    }

    float seconds = 0;
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
  }
  ~Sequence() {
    if (coroutine) coroutine.destroy();
  }

 private:
  friend class Scheduler;

  explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

/// Names a started sequence. The default names none.
struct SequenceId {
  std::uint64_t value = 0;

  explicit operator bool() const { return value != 0; }
};

}  // namespace orehold
