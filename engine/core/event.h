#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// Names one subscription, for an owner that holds several on the same event.
enum class Subscription : std::uint64_t { kNone };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(EventBase&&) = default;
  EventBase& operator=(EventBase&&) = default;
  ~EventBase();

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Tracked* owner);
  void Unsubscribe(Subscription subscription);
  void Clear();
  bool HasSubscribers() const;
  bool IsSubscribed(const Tracked* owner) const;

 protected:
  /// Receives one pointer for each argument of the event.
  using Handler = std::function<void(const void* const* arguments)>;
  using FailureHandler = std::function<void(const std::exception&)>;

  Subscription Add(const Tracked* owner, Handler handler);
  void Call(const void* const* arguments, const FailureHandler* onFailure = nullptr) const;

 private:
  friend class Binder;
  struct Subscribers;
  std::shared_ptr<Subscribers> subscribers;
};

/// A list of handlers, called in the order of subscription. Main thread only.
///
/// A subscription ends with its owner. During a raise, handlers may subscribe (heard from the next raise),
/// unsubscribe (at once) and destroy anything, the event included. Listed as a field in `Describe`, an event can also
/// be bound to operations in scene data.
template <class... Args>
class Event : public EventBase {
 public:
  /// `handler` takes all of the event's arguments, or none.
  template <class Function>
  requires(!std::is_member_function_pointer_v<Function>) Subscription
      Subscribe(const Tracked* owner, Function handler) {
    return Add(owner, [handler = std::move(handler)]([[maybe_unused]] const void* const* arguments) mutable {
      if constexpr (std::is_invocable_v<Function&, const Args&...>) {
        Unpack(handler, arguments, std::index_sequence_for<Args...>());
      } else {
        handler();
      }
    });
  }

  /// `wave.onStarted.Subscribe(this, &WaveBar::Refresh)`
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner* owner, Method method) {
    if constexpr (std::is_invocable_v<Method, Owner*, const Args&...>) {
      return Subscribe(owner, [owner, method](const Args&... args) { (owner->*method)(args...); });
    } else {
      return Subscribe(owner, [owner, method] { (owner->*method)(); });
    }
  }

  /// An exception from a handler skips the later ones and reaches the caller.
  void Raise(const Args&... args) const {
    const void* const arguments[] = {&args..., nullptr};
    Call(arguments);
  }

  /// Gives a handler's exception to `onFailure` and goes on with the next handler.
  void RaiseGuarded(const FailureHandler& onFailure, const Args&... args) const {
    const void* const arguments[] = {&args..., nullptr};
    Call(arguments, &onFailure);
  }

 private:
  template <class Function, std::size_t... I>
  static void Unpack(Function& handler, [[maybe_unused]] const void* const* arguments, std::index_sequence<I...>) {
    handler(*static_cast<const std::remove_reference_t<Args>*>(arguments[I])...);
  }
};

}  // namespace engine
