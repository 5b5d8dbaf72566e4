#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/ground_grid.h"
#include "engine/scene/live_list.h"
#include "engine/scene/object.h"

namespace engine {

/// Knows a world's live colliders and reports trigger entries. Game code uses "engine/physics/queries.h".
class ColliderSystem final : public Tracked {
 public:
  ColliderSystem();

  void Add(Collider& collider);
  void Remove(Collider& collider);

  /// In the order they were enabled.
  template <class Visitor>
  void ForEach(LayerMask layers, Visitor visit) {
    colliders.ForEach([&](Collider& collider) {
      if (layers.Contains(collider.GetObject().GetLayer())) visit(collider);
    });
  }

 private:
  /// A collider's way through one step.
  struct Path {
    Bounds GetBounds() const;

    Ref<Collider> collider;
    const Object* object;
    std::uint64_t life;
    Shape start;
    Vec3 motion;
    Layer layer;
    LayerMask detects;
    bool isTrigger;
  };

  /// The lives of a listening collider and of one that it has touched.
  using Contact = std::pair<std::uint64_t, std::uint64_t>;

  struct Entry {
    float time;
    Contact contact;
    Ref<Collider> listening;
    Ref<Collider> other;

    bool AreBothStillLive() const;
  };

  void SettleNewcomers();
  void Step();
  void TracePaths();
  void FindContacts(const Path& listening);
  static void Deliver(const Entry& entry);

  LiveList<Collider> colliders;
  std::vector<Ref<Collider>> newcomers;
  std::uint64_t lastLife = 0;

  std::vector<Path> listeningPaths;
  std::vector<Path> detectablePaths;
  std::vector<Bounds> detectableBounds;
  GroundGrid grid{4};
  std::vector<Contact> contacts;
  std::vector<Contact> previousContacts;  ///< Sorted.
  std::vector<Entry> entries;
};

}  // namespace engine
