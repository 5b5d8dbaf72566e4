#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The live components that want one hook, in their fixed order. A component that is added during a pass waits for
/// the next; one that is disabled, or does not override the hook, drops out.
class HookList {
 public:
  HookList(Component::Hook hook, void (Component::*method)()) : hook(hook), method(method) {}

  void Add(Component& component);
  bool HasNewcomers() const { return !newcomers.empty(); }
  void CallAll();

 private:
  bool IsWanted(const Component& component) const { return component.live && !(component.unusedHooks & hook); }
  void Admit();
  void Call(Component& component) const;

  Component::Hook hook;
  void (Component::*method)();
  std::vector<Ref<Component>> members;
  std::vector<Ref<Component>> newcomers;
};

}  // namespace engine
