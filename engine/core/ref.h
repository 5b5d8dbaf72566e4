#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace detail {
inline constexpr std::uint32_t kMaxTracked = 1 << 20;
extern std::atomic<std::uint32_t> generations[kMaxTracked];
[[noreturn]] void FailEmptyRef(const char* function);
}  // namespace detail

/// Tells whether a `Tracked` still exists. A default one never did. Any thread may ask.
class Lifetime {
 public:
  bool IsAlive() const { return detail::generations[slot].load(std::memory_order_relaxed) == generation; }
  /// Where `IsAlive` looks, for prefetching.
  const void* Generation() const { return &detail::generations[slot]; }
  /// Never repeats within a process, so it can key a map.
  std::uint64_t Id() const { return std::uint64_t{generation} << 32 | slot; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  std::uint32_t slot = 0;
  std::uint32_t generation = 1;
};

/// Base of whatever a `Ref` can point to, and of whatever owns subscriptions, tweens and delayed calls.
/// A class that only needs to be an owner can hold one as a member instead. A copy is a new identity.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  Lifetime GetLifetime() const { return lifetime; }

 private:
  Lifetime lifetime;
};

/// The owner for what should last as long as the app that runs, such as the subscriptions of a static class.
const Tracked* Process();

/// A checked handle: a pointer that reads as null once its target is gone. Keep a `Ref`, pass a plain pointer.
/// Using an empty one with `->` or `*` stops the program with a message. `T` may be incomplete in headers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target) {
    if (target) lifetime = target->GetLifetime();
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Clang's static analysis cannot see that the lifetime ends with the target.
  T* Get() const { return lifetime.IsAlive() ? target : nullptr; }  // NOLINT(clang-analyzer-cplusplus.NewDelete)
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifetime.IsAlive()) detail::FailEmptyRef(__PRETTY_FUNCTION__);
    return target;  // NOLINT(clang-analyzer-cplusplus.NewDelete)
  }
  /// Only for prefetching, unchecked: where the target was, and where its liveness is kept.
  const void* Address() const { return target; }
  const void* Liveness() const { return lifetime.Generation(); }

 private:
  T* target = nullptr;
  Lifetime lifetime;
};

}  // namespace engine
