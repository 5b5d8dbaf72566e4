#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

class Scene;

/// Whether a search looks at objects that are not active in the scene.
enum class Inactive { kSkip, kInclude };

/// A node of the scene tree: a name, a transform and components. Its parent owns it. Main thread only.
class Object final : public Tracked {
 public:
  static void Describe(Type<Object>& type);

  /// A new, active and empty object; without a parent, at the top of the active scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  ~Object() override;

  static void* operator new(std::size_t size) { return slab::Take(size); }
  static void operator delete(void* block, std::size_t size) noexcept { slab::Give(block, size); }

  /// Destroys the object and all below it at the end of the frame. May be asked twice.
  void Destroy();
  bool IsBeingDestroyed() const { return doomed; }
  /// Moves the object to the top of the scene that outlives scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the top of the scene down to this object, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer value) { layer = value; }

  /// The object's own switch.
  bool IsActiveSelf() const { return activeSelf; }
  /// Whether the object and all above it are switched on.
  bool IsActive() const { return active; }
  /// Components are created, enabled and disabled inside this call.
  void SetActive(bool value);

  // The tree.

  /// Null at the top of a scene.
  Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
  /// Null moves it to the top of its scene. It becomes the last child.
  void SetParent(Object* newParent, Keep keep = Keep::kWorld);
  /// Valid until the children change.
  std::span<Object* const> Children() const { return children; }
  int SiblingIndex() const;
  /// Clamped to the valid range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent->children.size())); }
  /// True for `ancestor` itself too.
  bool IsWithin(const Object& ancestor) const;
  Scene& GetScene() const;
  /// The nameless object above the top objects of its scene.
  Object& Root() { return parent ? parent->Root() : *this; }

  /// By a path of child names such as "Bar/Fill", active or not.
  Object* FindChild(std::string_view path) const;
  /// The first object of that name below this one, in hierarchy order, active or not.
  Object* FindDescendant(std::string_view descendantName) const;

  /// Calls `visit(Object&)` on this object and all below it in hierarchy order, until it returns true.
  /// `visit` must not change the tree.
  template <class Visitor>
  bool Search(Inactive inactive, Visitor&& visit) {
    if (!active && inactive == Inactive::kSkip) return false;
    if (visit(*this)) return true;
    for (Object* child : children) {
      if (child->Search(inactive, visit)) return true;
    }
    return false;
  }

  // Components. `T` may be a base class or an interface.

  /// On an active object, the component is created and enabled before this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// On this object or the nearest above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  /// On this object or below it, in hierarchy order.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::kSkip) {
    T* found = nullptr;
    Search(inactive, [&](Object& object) { return (found = object.Get<T>()) != nullptr; });
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::kSkip) {
    std::vector<T*> all;
    Search(inactive, [&](Object& object) {
      for (const auto& component : object.components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
      return false;
    });
    return all;
  }

  // The transform: relative to the parent, and in the world.

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const { return Resolved().worldRotation; }
  /// The product of the scales from here up; exact unless a turned object sits in a stretched one.
  Vec3 Scale() const { return Resolved().worldScale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& WorldMatrix() const { return Resolved().worldMatrix; }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// Changes whenever the world transform may have, so that what is derived from it can be kept.
  std::uint32_t WorldVersion() const { return Resolved().worldVersion; }

 private:
  friend class Component;
  friend class Scene;
  friend class Scenes;
  friend class SceneBuilder;
  friend class World;

  explicit Object(std::string name) : name(std::move(name)) {}

  const Object& Resolved() const {
    if (worldIsStale) ResolveWorld();
    return *this;
  }
  void ResolveWorld() const;
  void InvalidateWorld();

  /// Adds a component, and what it requires, without waking it.
  Component& Attach(const TypeInfo& type);
  void MoveUnder(Object& newParent, Keep keep);
  void NotifyChildrenChanged();
  /// Brings `active` up to date from here down, and calls the hooks that this asks for.
  void RefreshActive();
  void PropagateActive(bool value, std::vector<Ref<Component>>& affected);
  void NotifyLoaded();
  /// Disables and finishes every component from here down.
  void Retire();
  void DestroyNow();

  // Laid out by cache line. Setting the transform, which tweens do by the thousand, reads and writes only the first,
  // with the base's; resolving it the first three.

  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  /// When set, it is set on all below too.
  mutable bool worldIsStale = true;
  bool activeSelf = true;
  bool active = false;
  bool doomed = false;
  Layer layer;

  /// The top objects of a scene hang from its nameless root, the only object without a parent.
  Object* parent = nullptr;
  std::vector<Object*> children;
  mutable Quat worldRotation = kNoRotation;
  mutable Vec3 worldScale{1};
  mutable std::uint32_t worldVersion = 0;

  mutable Mat4 worldMatrix{1};

  std::vector<std::unique_ptr<Component>> components;
  /// Set on the top of a tree that was built from data and has no place yet.
  bool awaitsLoaded = false;
  std::string name;
  std::string tag;
};

}  // namespace engine
