#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace sdk {

/// The handlers of one data-bank key. It is used like an `engine::Event`, with two differences: subscribing the same
/// method of the same owner again changes nothing, and a handler that is removed during a raise still hears that raise
/// unless its owner is gone. An exception from a handler skips the later ones and reaches the caller.
template <class... Args>
class HandlerSet {
 public:
  /// `handler` is a method of `owner` or a callable, and takes all of the arguments or none.
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      const auto isSame = [&](const Entry& entry) { return entry.Is(owner, handler); };
      if (std::ranges::none_of(*entries, isSame)) Add(owner, std::bind_front(handler, owner), handler);
    } else {
      Add(owner, std::move(handler), {});
    }
  }

  /// Removes every handler of `owner`.
  void Unsubscribe(const engine::Tracked* owner) {
    Edit([&](const Entry& entry) { return entry.owner == owner->GetLifetime(); });
  }
  template <class Method>
  void Unsubscribe(const engine::Tracked* owner, Method method) {
    Edit([&](const Entry& entry) { return entry.Is(owner, method); });
  }
  void Clear() { entries = std::make_shared<Entries>(); }

  void Raise(const Args&... args) const {
    const std::shared_ptr<const Entries> snapshot = entries;
    for (const Entry& entry : *snapshot) {
      if (entry.owner.IsAlive()) entry.call(args...);
    }
  }

 private:
  struct Entry {
    template <class Method>
    bool Is(const engine::Tracked* otherOwner, Method otherMethod) const {
      const Method* own = std::any_cast<Method>(&method);
      return owner == otherOwner->GetLifetime() && own && *own == otherMethod;
    }

    engine::Lifetime owner;
    std::function<void(const Args&...)> call;
    std::any method;
  };
  using Entries = std::vector<Entry>;

  template <class Callable>
  void Add(const engine::Tracked* owner, Callable callable, std::any method) {
    auto call = [callable = std::move(callable)]([[maybe_unused]] const Args&... args) mutable {
      if constexpr (std::is_invocable_v<Callable&, const Args&...>) {
        callable(args...);
      } else {
        callable();
      }
    };
    Edit([](const Entry&) { return false; }).push_back({owner->GetLifetime(), std::move(call), std::move(method)});
  }

  /// Drops the unwanted and the dead, on a copy while a raise is walking the list.
  template <class Predicate>
  Entries& Edit(Predicate isUnwanted) {
    if (entries.use_count() > 1) entries = std::make_shared<Entries>(*entries);
    std::erase_if(*entries, [&](const Entry& entry) { return !entry.owner.IsAlive() || isUnwanted(entry); });
    return *entries;
  }

  std::shared_ptr<Entries> entries = std::make_shared<Entries>();
};

}  // namespace sdk
