#pragma once

#include <memory>
#include <mutex>

namespace sdk {

/// A shared pointer that any thread may read and replace.
template <class T>
class SharedSlot {
 public:
  SharedSlot() = default;
  explicit SharedSlot(std::shared_ptr<T> initial) : value(std::move(initial)) {}

  std::shared_ptr<T> Get() const {
    std::lock_guard lock(mutex);
    return value;
  }

  /// The former value is released outside the lock.
  void Set(std::shared_ptr<T> replacement) {
    std::lock_guard lock(mutex);
    value.swap(replacement);
  }

 private:
  mutable std::mutex mutex;
  std::shared_ptr<T> value;
};

}  // namespace sdk
