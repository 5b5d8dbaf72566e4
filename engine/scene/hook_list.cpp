#include "engine/scene/hook_list.h"

#include <algorithm>
#include <iterator>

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
  std::erase_if(members, isGone);
  std::erase_if(newcomers, isGone);
  std::sort(newcomers.begin(), newcomers.end(), &Component::RunsBefore);
  merged.clear();
  std::merge(members.begin(), members.end(), newcomers.begin(), newcomers.end(), std::back_inserter(merged),
             &Component::RunsBefore);
  members.swap(merged);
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
    if (IsWanted(*component)) {
      members[kept++] = member;
    } else {
      component->listedHooks &= ~hook;
    }
  }
  members.resize(kept);
}

void HookList::Call(Component& component) const {
  if (hook == Component::kStart) {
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
