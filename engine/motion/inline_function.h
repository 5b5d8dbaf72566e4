#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

template <class Signature, std::size_t kCapacity>
class InlineFunction;

/// A move-only callable that keeps up to `kCapacity` bytes of captures in itself. Only larger ones go to the heap.
template <std::size_t kCapacity, class... Args>
class InlineFunction<void(Args...), kCapacity> {
 public:
  InlineFunction() = default;

  template <std::invocable<Args...> Function>
  InlineFunction(Function function) {
    if constexpr (sizeof(Function) <= kCapacity && alignof(Function) <= alignof(void*)) {
      Store(std::move(function));
    } else {
      // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the box goes with the stored callable
      Store([boxed = std::make_unique<Function>(std::move(function))](Args... args) { (*boxed)(args...); });
    }
  }

  InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return call != nullptr; }
  void operator()(Args... args) { call(storage, args...); }

 private:
  template <class Function>
  void Store(Function function) {
    new (storage) Function(std::move(function));
    call = [](void* stored, Args... args) { (*static_cast<Function*>(stored))(args...); };
    vacate = [](void* stored, void* destination) {
      auto* old = static_cast<Function*>(stored);
      if (destination) new (destination) Function(std::move(*old));
      old->~Function();
    };
  }

  void TakeFrom(InlineFunction& other) {
    call = std::exchange(other.call, nullptr);
    vacate = other.vacate;
    if (call) vacate(other.storage, storage);
  }

  void Reset() {
    if (std::exchange(call, nullptr)) vacate(storage, nullptr);
  }

  // Calling reads only the first two.
  void (*call)(void* stored, Args...) = nullptr;
  alignas(void*) std::byte storage[kCapacity];
  /// Destroys the stored callable, after moving it to `destination` if there is one.
  void (*vacate)(void* stored, void* destination) = nullptr;
};

}  // namespace engine
