/*
 * Keeps an event's handlers and calls them. Ending a subscription only clears its entry's owner;
 * `Sweep` erases such entries once no raise is running, so indices stay valid while handlers
 * change the list. `Call` holds the list through `Raising`, which counts nested raises and sweeps
 * when the outermost ends.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <vector>

namespace engine {

struct EventBase::Subscribers {
  struct Entry {
    Subscription id;
    Lifetime owner;
    // On the heap, so that a running handler stays put while the list grows.
    std::unique_ptr<Handler> handler;
  };

  /// Entries only leave the list between raises, which walk it by index.
  class Raising {
   public:
    // Shares ownership of the list, so that it outlives an event that one of its own handlers
    // destroys.
    explicit Raising(std::shared_ptr<Subscribers> list) : list(std::move(list)) { ++this->list->raiseDepth; }
    ~Raising() {
      --list->raiseDepth;
      list->Sweep();
    }
    Subscribers* operator->() const { return list.get(); }

   private:
    std::shared_ptr<Subscribers> list;
  };

  void Sweep() {
    if (raiseDepth == 0) std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
  }

  template <class Predicate>
  void EndIf(Predicate matches) {
    for (Entry& entry : entries) {
      // The handler itself stays for now, since it may be the one that is running.
      if (matches(entry)) entry.owner = {};
    }
    Sweep();
  }

  std::vector<Entry> entries;
  std::uint64_t lastId = 0;
  int raiseDepth = 0;
};

EventBase::~EventBase() { Clear(); }

Subscription EventBase::Add(const Tracked* owner, Handler handler) {
  if (!subscribers) subscribers = std::make_shared<Subscribers>();
  // An event that is never raised must not collect dead owners without end.
  if (subscribers->entries.size() == subscribers->entries.capacity()) subscribers->Sweep();
  // Ids start at 1, so `kNone` matches no entry.
  const Subscription id{++subscribers->lastId};
  subscribers->entries.push_back({id, owner->GetLifetime(), std::make_unique<Handler>(std::move(handler))});
  return id;
}

void EventBase::Unsubscribe(const Tracked* owner) {
  if (subscribers) subscribers->EndIf([&](const auto& entry) { return entry.owner == owner->GetLifetime(); });
}

void EventBase::Unsubscribe(Subscription subscription) {
  if (subscribers) subscribers->EndIf([&](const auto& entry) { return entry.id == subscription; });
}

void EventBase::Clear() {
  if (subscribers) subscribers->EndIf([](const auto&) { return true; });
}

bool EventBase::HasSubscribers() const {
  // Entries that have ended may still await a sweep, so a list with entries proves nothing.
  return subscribers && std::ranges::any_of(subscribers->entries, [](const auto& e) { return e.owner.IsAlive(); });
}

bool EventBase::IsSubscribed(const Tracked* owner) const {
  return subscribers &&
         std::ranges::any_of(subscribers->entries, [&](const auto& e) { return e.owner == owner->GetLifetime(); });
}

void EventBase::Call(const void* const* arguments, const FailureHandler* onFailure) const {
  if (!subscribers) return;
  const Subscribers::Raising list(subscribers);
  // Handlers added during this raise land past `count` and wait for the next one. The loop looks
  // entries up afresh by index, since an added one may move the vector's storage.
  const std::size_t count = list->entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!list->entries[i].owner.IsAlive()) continue;
    try {
      (*list->entries[i].handler)(arguments);
    } catch (const std::exception& failure) {
      // Unwinding runs `~Raising`, so the depth is right again for the next raise.
      if (!onFailure) throw;
      (*onFailure)(failure);
    }
  }
}

}  // namespace engine
