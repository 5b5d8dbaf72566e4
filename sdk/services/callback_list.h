/*
 * Adds a memory of bound methods to an event, so that a repeated subscription returns the existing
 * one. Each method subscription is recorded beside the base event's own; unsubscribing and
 * clearing must therefore change both, or a later subscription would be taken for a repeat and
 * never reach the event.
 */
#pragma once

#include <algorithm>
#include <any>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace sdk {

/// An `engine::Event` on which subscribing the same method of the same owner again has no effect. Main thread only.
template <class... Args>
class CallbackList : private engine::Event<Args...> {
  using Base = engine::Event<Args...>;

 public:
  using Base::HasSubscribers;
  using Base::IsSubscribed;
  using Base::Raise;
  using Base::RaiseGuarded;

  /// Function objects cannot be compared, so each one counts as a new handler.
  template <class Function>
  requires(!std::is_member_function_pointer_v<Function>) engine::Subscription
      Subscribe(const engine::Tracked* owner, Function handler) {
    return Base::Subscribe(owner, std::move(handler));
  }

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> engine::Subscription Subscribe(Owner* owner, Method method) {
    // Drops the records of dead owners, which would otherwise pile up.
    std::erase_if(methods, [](const BoundMethod& bound) { return !bound.owner.IsAlive(); });
    for (const BoundMethod& bound : methods) {
      // Null when the recorded method has another type, so only methods of the same signature and
      // class are compared.
      const Method* known = std::any_cast<Method>(&bound.method);
      // Compares lifetimes, not addresses, so a new object in a dead one's place is not mistaken
      // for it.
      if (bound.owner == owner->GetLifetime() && known && *known == method) return bound.subscription;
    }
    methods.push_back({owner->GetLifetime(), method, Base::Subscribe(owner, method)});
    return methods.back().subscription;
  }

  void Unsubscribe(const engine::Tracked* owner) {
    std::erase_if(methods, [owner](const BoundMethod& bound) { return bound.owner == owner->GetLifetime(); });
    Base::Unsubscribe(owner);
  }

  void Unsubscribe(engine::Subscription subscription) {
    std::erase_if(methods, [subscription](const BoundMethod& bound) { return bound.subscription == subscription; });
    Base::Unsubscribe(subscription);
  }

  void Clear() {
    methods.clear();
    Base::Clear();
  }

 private:
  struct BoundMethod {
    engine::Lifetime owner;
    // Holds member pointers of differing types in one list.
    std::any method;
    engine::Subscription subscription;
  };

  std::vector<BoundMethod> methods;
};

}  // namespace sdk
