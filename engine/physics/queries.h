#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

// Questions about the live colliders, triggers included. They see every transform as it is at the call, whatever the
// time scale.
namespace engine::physics {

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point;
  float distance = 0;
};

/// The nearest hit. A collider that the ray starts in is not hit; of two equally near, the one enabled first is.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());

/// The colliders that touch a sphere, the one with the nearest centre first, and equally near ones in the order they
/// were enabled:
///
///     for (Collider* collider : physics::CollidersInSphere(position, 5, enemies)) ...
///
/// It is a snapshot in borrowed storage, for a loop and not for keeping. The loop may query again and hide things.
class CollidersInSphere {
 public:
  CollidersInSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
  CollidersInSphere(const CollidersInSphere&) = delete;
  CollidersInSphere& operator=(const CollidersInSphere&) = delete;
  ~CollidersInSphere();

  auto begin() const { return found.begin(); }
  auto end() const { return found.end(); }
  std::size_t size() const { return found.size(); }
  bool empty() const { return found.empty(); }
  Collider* operator[](std::size_t index) const { return found[index]; }

 private:
  std::vector<Collider*> found;
};

}  // namespace engine::physics
