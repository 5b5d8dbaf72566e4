#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/object.h"

namespace engine {

/// The description of an object and all below it, from which copies are made: a template.
class Prefab final : public Asset {
 public:
  Prefab();
  ~Prefab() override;

  /// A copy under `parent`, or at the top of the active scene, with the local transform that the file gives.
  /// Where it is active, its components are created and enabled before this returns.
  /// Null, with the reasons in the log, when the file is faulty.
  Object* Instantiate(Object* parent = nullptr) const;
  /// The same, placed in the world before any component wakes.
  Object* Instantiate(Vec3 position, Quat rotation, Object* parent = nullptr) const;
  /// The same, switched off: for pools, and to set fields before `OnCreate`.
  Object* InstantiateHidden(Object* parent = nullptr) const;

  /// The `T` on the top object of a new copy.
  template <class T>
  T* Instantiate(Object* parent = nullptr) const {
    Object* copy = Instantiate(parent);
    return copy ? copy->Get<T>() : nullptr;
  }

 private:
  friend class AssetStore;
  friend class SceneBuilder;

  Object* Build(Object* parent, const std::function<void(Object&)>& prepare) const;

  /// With its styles, nested prefabs and overrides merged in.
  std::unique_ptr<const Json> description;
  /// The file that problems are reported against.
  std::string source;
};

}  // namespace engine
