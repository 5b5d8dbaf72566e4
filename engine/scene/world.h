#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Component;
class Object;

/// The points of a frame at which systems run, in order.
enum class Phase {
  kInput,      ///< After the clock, scene loads, the main-thread queue and `OnStart`.
  kFixedStep,  ///< In each fixed step, before `OnFixedUpdate`.
  kPhysics,    ///< In each fixed step, after `OnFixedUpdate`.
  kRoutines,   ///< After `OnUpdate`.
  kNavigation,
  kTweens,
  kAnimation,
  kEffects,  ///< After `OnLateUpdate`.
  kLayout,   ///< Last, after destruction: what is drawn next is final.
};

/// The simulation: all scenes, the systems that move them, and the frame that runs them. It draws nothing.
/// One exists at a time, on the main thread; the static functions refer to it.
class World {
 public:
  World();
  World(const World&) = delete;
  /// Destroys every object, and then the systems.
  ~World();

  /// Runs one frame, as long as the real time since the last one.
  void Step();

  static bool Exists() { return current != nullptr; }
  static bool IsInFrame() { return current->inFrame; }
  static Event<>& On(Phase phase) { return current->phases[static_cast<int>(phase)]; }

  /// The world's one `T`, a `Tracked` that is made on first use and outlives all objects.
  template <class T>
  static T& System() {
    static Ref<T> system;
    if (!system) {
      auto created = std::make_unique<T>();
      system = created.get();
      current->systems.push_back(std::move(created));
    }
    return *system;
  }

 private:
  friend class Component;
  friend class HookList;
  friend class Object;
  struct Hooks;

  static void List(Component& component);
  void RunStarts();
  void DestroyDoomed();

  static inline World* current = nullptr;

  std::array<Event<>, static_cast<int>(Phase::kLayout) + 1> phases;
  std::vector<std::unique_ptr<Tracked>> systems;
  std::unique_ptr<Hooks> hooks;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  /// A stack of the components whose hooks are being called, shared so that showing an object allocates nothing.
  std::vector<Ref<Component>> waking;
  bool inFrame = false;
};

}  // namespace engine
