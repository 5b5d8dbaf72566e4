/*
 * Runs one hook over a sorted list of components. Add puts a component among the newcomers, and
 * the next CallAll merges these into the members before it calls anyone, so the members keep their
 * size and order while hooks run. The same pass closes up the list over those that are gone or no
 * longer want the hook. A bit in each component's listedHooks says that it is in the list, which
 * keeps it from being added twice.
 */
#include "engine/scene/hook_list.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void HookList::Add(Component& component) {
  if ((component.unusedHooks | component.listedHooks) & hook) return;
  component.listedHooks |= hook;
  newcomers.push_back(&component);
}

void HookList::Admit() {
  const auto isGone = [](const Ref<Component>& component) { return !component; };
  // The gone ones leave first, so that the sort and the search below compare live components only.
  std::erase_if(members, isGone);
  std::erase_if(newcomers, isGone);
  const auto runsBefore = [](const Ref<Component>& first, const Ref<Component>& second) {
    return Component::RunsBefore(first.Get(), second.Get());
  };
  std::sort(newcomers.begin(), newcomers.end(), runsBefore);

  // Merged in place from the back. Each newcomer finds its place by halving, so that only a few members are read,
  // and the members behind it move up once: the long list is copied, never compared.
  std::size_t end = members.size(), write = members.size() + newcomers.size();
  members.resize(write);
  for (std::size_t i = newcomers.size(); i-- > 0;) {
    // With members 1 3 5 and newcomers 2 4, the 4 goes first: 5 moves to index 4 and 4 lands at
    // index 3. Then 3 moves to index 2 and 2 lands at index 1.
    const auto place =
        std::upper_bound(members.begin(), members.begin() + std::ptrdiff_t(end), newcomers[i], runsBefore);
    const auto moved =
        std::move_backward(place, members.begin() + std::ptrdiff_t(end), members.begin() + std::ptrdiff_t(write));
    *(moved - 1) = newcomers[i];
    end = std::size_t(place - members.begin());
    write = std::size_t(moved - members.begin()) - 1;
  }
  newcomers.clear();
}

void HookList::CallAll() {
  if (HasNewcomers()) Admit();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i + 2 * kLookAhead < members.size()) {
      Prefetch<sizeof(Component)>(members[i + 2 * kLookAhead].Get());
      if (const Component* soon = members[i + kLookAhead]) Prefetch<sizeof(Object)>(soon->object);
    }
    const Ref<Component>& member = members[i];
    Component* component = member;
    if (!component) continue;
    if (IsWanted(*component)) Call(*component);
    // Asked again because the call may have changed the answer; a start hook always drops out
    // here.
    if (IsWanted(*component)) {
      members[kept++] = member;
    } else {
      // Clearing the bit lets a later Add take the component again.
      component->listedHooks &= ~hook;
    }
  }
  members.resize(kept);
}

void HookList::Call(Component& component) const {
  if (hook == Component::kStart) {
    // Marked before the call, so that a start hook that throws is not run a second time.
    component.unusedHooks |= hook;
    World::List(component);
  }
  try {
    (component.*method)();
  } catch (const std::exception& failure) {
    Log::Error("{} on {} failed: {}", component.GetType().name, component.GetObject().Path(), failure.what());
  }
}

}  // namespace engine
