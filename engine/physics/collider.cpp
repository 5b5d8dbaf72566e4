/*
 * Turns a collider's local measures into a world-space shape on demand, and lists the collider in
 * the world's ColliderSystem while it is enabled. GetShape keeps the result, and the subclasses
 * supply MakeShape.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collider_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
  // Set through its setter, which drops the cached shape; the two fields below do not affect the
  // shape.
  type.Property("center", &Collider::Center, &Collider::SetCenter);
  type.Field("isTrigger", &Collider::isTrigger);
  type.Field("detects", &Collider::detects);
}

const Shape& Collider::GetShape() const {
  const Object& object = GetObject();
  // An empty version, as Resize leaves it, equals no number and so forces a rebuild.
  if (shapeVersion != object.WorldVersion()) {
    shapeVersion = object.WorldVersion();
    shape = MakeShape(object.ToWorld(center), object.Rotation(), glm::abs(object.Scale()));
  }
  return shape;
}

void Collider::OnEnable() { World::System<ColliderSystem>().Add(*this); }

// Removal zeroes the collider's life, so contacts still queued in this step are not delivered.
void Collider::OnDisable() { World::System<ColliderSystem>().Remove(*this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>();
  type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

Shape BoxCollider::MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const {
  return Shape::Box(worldCenter, rotation, glm::abs(size) * scale / 2.0f);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>();
  type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

Shape SphereCollider::MakeShape(Vec3 worldCenter, Quat, Vec3 scale) const {
  // Uneven scale keeps it a sphere by the largest axis: radius 0.5 at scale (1, 2, 3) gives 1.5.
  return Shape::Sphere(worldCenter, radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>();
  type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
  type.Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

Shape CapsuleCollider::MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const {
  const float worldRadius = radius * std::max(scale.x, scale.z);
  // Height 2 and radius 0.5 at scale 1 give 0.5; a height below the diameter gives 0.
  const float halfSegment = std::max(height * scale.y / 2 - worldRadius, 0.0f);
  return Shape::Capsule(worldCenter, rotation * kUp * halfSegment, worldRadius);
}

}  // namespace engine
