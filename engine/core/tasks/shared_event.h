#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

/// An `Event` that any thread may subscribe to and raise. Handlers run on the raising thread, in the order of
/// subscription, outside the lock. A subscription ends with its owner and never keeps it alive.
template <class... Args>
class SharedEvent {
 public:
  /// For an owner that is not destroyed while another thread raises. `handler` takes all arguments, or none.
  template <class Function>
  Subscription Subscribe(const Tracked* owner, Function handler) {
    auto subscriber = MakeSubscriber(std::move(handler));
    subscriber->lifetime = owner->GetLifetime();
    return Add(std::move(subscriber));
  }

  /// For a shared owner, which is held for the length of each call.
  template <class Function>
  Subscription Subscribe(std::weak_ptr<const void> owner, Function handler) {
    auto subscriber = MakeSubscriber(std::move(handler));
    subscriber->sharedOwner = std::move(owner);
    return Add(std::move(subscriber));
  }

  /// Does not wait for a call that has begun on another thread.
  void Unsubscribe(Subscription subscription) {
    EndIf([&](const Subscriber& subscriber) { return subscriber.id == subscription; });
  }
  void Unsubscribe(const Tracked* owner) {
    EndIf([&](const Subscriber& subscriber) { return subscriber.lifetime == owner->GetLifetime(); });
  }
  void Clear() {
    EndIf([](const Subscriber&) { return true; });
  }
  bool HasSubscribers() const { return !Snapshot().empty(); }

  /// An exception from a handler skips the later ones and reaches the caller.
  void Raise(const Args&... args) const {
    for (const auto& subscriber : Snapshot()) subscriber->Call(args...);
  }

  /// Gives a handler's exception to `onFailure` and goes on with the next handler.
  void RaiseGuarded(const std::function<void(const std::exception&)>& onFailure, const Args&... args) const {
    for (const auto& subscriber : Snapshot()) {
      try {
        subscriber->Call(args...);
      } catch (const std::exception& failure) {
        onFailure(failure);
      }
    }
  }

 private:
  struct Subscriber {
    Subscription id = Subscription::kNone;
    std::function<void(const Args&...)> handler;
    std::optional<Lifetime> lifetime;
    std::weak_ptr<const void> sharedOwner;
    std::atomic<bool> ended = false;

    bool IsAlive() const { return !ended && (lifetime ? lifetime->IsAlive() : !sharedOwner.expired()); }
    void Call(const Args&... args) const {
      const auto held = sharedOwner.lock();
      if (IsAlive()) handler(args...);
    }
  };
  using Subscribers = std::vector<std::shared_ptr<Subscriber>>;

  template <class Function>
  static std::shared_ptr<Subscriber> MakeSubscriber(Function handler) {
    auto subscriber = std::make_shared<Subscriber>();
    if constexpr (std::is_invocable_v<Function&, const Args&...>) {
      subscriber->handler = std::move(handler);
    } else {
      subscriber->handler = [handler = std::move(handler)](const Args&...) mutable { handler(); };
    }
    return subscriber;
  }

  Subscription Add(std::shared_ptr<Subscriber> subscriber) {
    Subscribers before;
    std::lock_guard lock(mutex);
    before = Prune();
    subscriber->id = Subscription{++lastId};
    return subscribers.emplace_back(std::move(subscriber))->id;
  }

  template <class Predicate>
  void EndIf(Predicate predicate) {
    Subscribers before;
    std::lock_guard lock(mutex);
    for (const auto& subscriber : subscribers) {
      if (predicate(*subscriber)) subscriber->ended = true;
    }
    before = Prune();
  }

  /// Returns the former list, for the caller to destroy outside the lock.
  Subscribers Prune() { return std::exchange(subscribers, Living()); }

  Subscribers Snapshot() const {
    std::lock_guard lock(mutex);
    return Living();
  }

  Subscribers Living() const {
    Subscribers living = subscribers;
    std::erase_if(living, [](const auto& subscriber) { return !subscriber->IsAlive(); });
    return living;
  }

  mutable std::mutex mutex;
  Subscribers subscribers;
  std::uint64_t lastId = 0;
};

}  // namespace engine
