#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/live_list.h"

namespace engine {

class Collider;

/// Implemented by a component that wants to hear what the colliders on its own object run into.
/// It must be on the object by the first fixed step after the collider is enabled.
class TriggerListener {
 public:
  /// Called in the fixed step, once for each overlap, if either collider is a trigger. The whole way since the last
  /// step counts, and what was met first comes first. It may hide, disable and destroy anything: what is switched off
  /// takes part in no further call.
  virtual void OnTriggerEnter(Collider& other) = 0;

 protected:
  ~TriggerListener() = default;
};

/// A volume that ray casts, sphere queries and triggers find while it is live, on its object's layer.
/// It follows the object's position, rotation and scale, and blocks nothing.
class Collider : public Component, public LiveListItem {
 public:
  static void Describe(Type<Collider>& type);

  /// In the object's own space, like the sizes.
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value) { Resize(center, value); }

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value) { isTrigger = value; }
  /// The layers that the listeners on this object hear about; all by default.
  void SetDetectedLayers(LayerMask value) { detects = value; }

  /// In the world, as the transform is now.
  const Shape& GetShape() const;
  Bounds GetBounds() const { return GetShape().GetBounds(); }

 protected:
  template <class T>
  void Resize(T& measure, T value) {
    measure = value;
    shapeVersion.reset();
  }

 private:
  friend class ColliderSystem;

  void OnEnable() final;
  void OnDisable() final;
  /// `scale` has no negative axis.
  virtual Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const = 0;

  Vec3 center;
  bool isTrigger = false;
  LayerMask detects = LayerMask::All();

  mutable Shape shape;
  mutable std::optional<std::uint32_t> shapeVersion;

  /// New each time it is enabled, so that a pooled object carries no overlap into its next life; 0 while it is off.
  std::uint64_t life = 0;
  Vec3 sweepStart;
  /// The listeners on the object when it was enabled, with the components that they are.
  std::vector<std::pair<Ref<Component>, TriggerListener*>> listeners;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 Size() const { return size; }
  /// An axis may be 0, for a flat box.
  void SetSize(Vec3 value) { Resize(size, value); }

 private:
  Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;

  Vec3 size{1};
};

class SphereCollider final : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float Radius() const { return radius; }
  void SetRadius(float value) { Resize(radius, value); }

 private:
  Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;

  float radius = 0.5f;
};

/// Stands along its object's up axis.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  float Radius() const { return radius; }
  void SetRadius(float value) { Resize(radius, value); }
  /// From tip to tip.
  float Height() const { return height; }
  void SetHeight(float value) { Resize(height, value); }

 private:
  Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;

  float radius = 0.5f;
  float height = 2;
};

}  // namespace engine
