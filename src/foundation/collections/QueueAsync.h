#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <queue>

namespace orehold::QvExtension {

/// Two queues that swap sides at each drain, so that what arrives while items are handed out waits for the next
/// drain. Only the swap is locked: enqueueing during a drain, or draining twice at once, needs the caller's care.
template <class T>
class QueueAsync {
 public:
  void Enqueue(T t) { enQueue().push(std::move(t)); }

  void DequeueSafeAll(const std::function<void(T&)>& func) {
    SwitchQueueIndex();
    std::queue<T>& draining = deQueue();
    while (!draining.empty()) {
      T item = std::move(draining.front());
      draining.pop();
      if (func) func(item);
    }
  }

  /// What the current drain has still to hand out; 0 outside a drain.
  int Count() const { return static_cast<int>(list[static_cast<std::size_t>((index + 1) % listSize)].size()); }

 private:
  std::queue<T>& enQueue() { return list[static_cast<std::size_t>(index % listSize)]; }
  std::queue<T>& deQueue() { return list[static_cast<std::size_t>((index + 1) % listSize)]; }

  void SwitchQueueIndex() {
    const std::scoped_lock lock(locked);
    // Stays clear of overflow while keeping the parity that tells the sides apart.
    index = index == 2147483646 ? 1 : index + 1;
  }

  std::mutex locked;
  static constexpr int listSize = 2;
  std::array<std::queue<T>, listSize> list;
  int index = 0;
};

}  // namespace orehold::QvExtension
