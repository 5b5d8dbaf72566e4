#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/slab.h"
#include "engine/data/type.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;

/// What stays the same when an object gets another parent.
enum class Keep { kWorld, kLocal };

/// Behaviour attached to an `Object`. A subclass overrides the hooks that it needs and lists its data in `Describe`.
///
/// The constructor only sets defaults: data is filled in after it, and `OnCreate` follows at the first activation.
/// When several components are shown together, as in a scene, all are created before any is enabled.
/// Components get each hook in a fixed order: by `Type::Order`, then by age.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  // From the engine's slabs, so that those made together lie together.
  static void* operator new(std::size_t size) { return slab::Take(size); }
  static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
  static void operator delete(void* block, std::size_t size) noexcept { slab::Give(block, size); }
  // Unsized: Clang leaves sized deallocation off unless asked.
  static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(block, alignment);
  }

  Object& GetObject() const { return *object; }
  const TypeInfo& GetType() const { return *type; }

  /// The component's own switch. Data sets it with "enabled".
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active in the scene: between `OnEnable` and `OnDisable`.
  bool IsLive() const { return live; }

  /// Removes this component alone, at the end of the frame.
  void Destroy();

  /// The routine ends when the object is hidden or the component destroyed. On a hidden object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 private:
  friend class Object;

  friend class HookList;
  friend class SceneBuilder;
  friend class World;

  /// `kStart` counts as unused once it has run.
  enum Hook : std::uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };

  /// Once, when the object is first active, even if the component is disabled.
  virtual void OnCreate() {}
  /// Inside the call that shows the object or enables the component.
  virtual void OnEnable() {}
  /// Once, before the component's first frame.
  virtual void OnStart() {}
  // A component that leaves one of these three alone says so here, and is not visited for it again.
  /// 50 times per scaled second.
  virtual void OnFixedUpdate() { unusedHooks |= kFixedUpdate; }
  virtual void OnUpdate() { unusedHooks |= kUpdate; }
  virtual void OnLateUpdate() { unusedHooks |= kLateUpdate; }
  virtual void OnDisable() {}
  /// Only after an `OnCreate`. Everything that is destroyed along with it still exists.
  virtual void OnDestroy() {}
  /// A child was added, removed or moved among its siblings. Only after an `OnCreate`.
  virtual void OnChildrenChanged() {}

  // Hidden objects get these two as well, even before `OnCreate`.
  /// The component has its data and its object has its place in the tree. Parents hear it before their children.
  virtual void OnLoaded() {}
  /// The component's own object was given another parent.
  virtual void OnParentChanged(Keep) {}

  /// Each happens once, however often it is asked for.
  void Load();
  void Create();
  void Finish();
  /// Calls `OnEnable` or `OnDisable` if the switches ask for it.
  void Refresh();
  static bool RunsBefore(const Component* first, const Component* second);

  Object* object = nullptr;
  const TypeInfo* type = nullptr;
  std::uint64_t serial = 0;
  std::vector<RoutineHandle> routines;
  std::uint8_t unusedHooks = 0;
  std::uint8_t listedHooks = 0;
  bool enabled = true;
  bool loaded = false;
  bool created = false;
  bool live = false;
  bool finished = false;
};

}  // namespace engine
