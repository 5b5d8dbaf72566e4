/*
 * Answers ray and sphere queries by testing each live collider in the layers asked for. A ray
 * keeps only the nearest hit, while a sphere query builds a sorted list whose storage returns to a
 * shared store when the query ends.
 */
#include "engine/physics/queries.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider_system.h"
#include "engine/scene/world.h"

namespace engine::physics {
namespace {

/// The storage of finished sphere queries.
struct SpareLists final : Tracked {
  std::vector<std::vector<Collider*>> lists;
};

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RayHit> nearest;
  World::System<ColliderSystem>().ForEach(layers, [&](Collider& collider) {
    const std::optional<float> distance = Intersect(ray, maxDistance, collider.GetShape());
    // The strict comparison keeps the collider visited first when distances are equal.
    if (distance && (!nearest || *distance < nearest->distance)) nearest = {&collider, ray.At(*distance), *distance};
  });
  return nearest;
}

CollidersInSphere::CollidersInSphere(Vec3 center, float radius, LayerMask layers) {
  // A query inside another's loop finds that list already taken, so it gets its own.
  if (auto& spare = World::System<SpareLists>().lists; !spare.empty()) {
    found = std::move(spare.back());
    spare.pop_back();
  }

  const Shape sphere = Shape::Sphere(center, radius);
  const auto distance = [center](const Collider* collider) {
    return glm::distance(collider->GetShape().center, center);
  };
  World::System<ColliderSystem>().ForEach(layers, [&](Collider& collider) {
    if (!Overlap(sphere, collider.GetShape())) return;
    // Inserting after equal distances keeps ties in visiting order.
    found.insert(std::ranges::upper_bound(found, distance(&collider), {}, distance), &collider);
  });
}

CollidersInSphere::~CollidersInSphere() {
  // Clearing drops the pointers but keeps the capacity for reuse.
  found.clear();
  World::System<SpareLists>().lists.push_back(std::move(found));
}

}  // namespace engine::physics
