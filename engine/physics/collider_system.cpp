#include "engine/physics/collider_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/prefetch.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Two that touched in the last step and must close a wider gap than this to touch in this one had parted.
constexpr float kPartingGap = 0.01f;

}  // namespace

Bounds ColliderSystem::Path::GetBounds() const {
  const Bounds bounds = start.GetBounds();
  return {bounds.min + glm::min(motion, 0.0f), bounds.max + glm::max(motion, 0.0f)};
}

bool ColliderSystem::Entry::AreBothStillLive() const {
  return listening && other && contact == Contact(listening->life, other->life);
}

ColliderSystem::ColliderSystem() {
  World::On(Phase::kFixedStep).Subscribe(this, &ColliderSystem::SettleNewcomers);
  World::On(Phase::kPhysics).Subscribe(this, &ColliderSystem::Step);
}

void ColliderSystem::Add(Collider& collider) {
  collider.life = ++lastLife;
  colliders.Add(collider);
  newcomers.emplace_back(&collider);
}

void ColliderSystem::Remove(Collider& collider) {
  collider.life = 0;
  colliders.Remove(collider);
}

/// A sweep starts where a newly shown collider stands once the code that showed it has finished placing it.
void ColliderSystem::SettleNewcomers() {
  for (Collider* collider : newcomers) {
    if (!collider) continue;
    collider->sweepStart = collider->GetShape().center;
    // The capacity stays, so that a pooled collider settles without allocating.
    collider->listeners.clear();
    for (const auto& component : collider->GetObject().Components()) {
      if (auto* listener = dynamic_cast<TriggerListener*>(component.get())) {
        collider->listeners.emplace_back(component.get(), listener);
      }
    }
  }
  newcomers.clear();
}

void ColliderSystem::Step() {
  SettleNewcomers();
  TracePaths();
  grid.Build(detectableBounds);

  contacts.clear();
  entries.clear();
  for (const Path& path : listeningPaths) FindContacts(path);
  std::ranges::sort(contacts);
  previousContacts = contacts;

  std::ranges::sort(entries, {}, [](const Entry& entry) { return std::tie(entry.time, entry.contact); });
  // In three steps, each reading what the one before fetched: the colliders, their lists of listeners, the listeners.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i + 2 * kLookAhead < entries.size()) {
      const Entry& later = entries[i + 2 * kLookAhead];
      Prefetch<sizeof(Collider)>(later.listening.Address());
      Prefetch<sizeof(Collider)>(later.other.Address());
      Prefetch<sizeof(std::uint32_t)>(later.listening.Liveness());
      Prefetch<sizeof(std::uint32_t)>(later.other.Liveness());
    }
    if (i + kLookAhead < entries.size()) {
      if (const Collider* soon = entries[i + kLookAhead].listening) Prefetch<64>(soon->listeners.data());
    }
    if (i + kLookAhead / 2 < entries.size()) {
      const Collider* soon = entries[i + kLookAhead / 2].listening;
      if (soon && !soon->listeners.empty()) {
        Prefetch<sizeof(Component)>(soon->listeners.front().first.Address());
        Prefetch<sizeof(std::uint32_t)>(soon->listeners.front().first.Liveness());
      }
    }
    Deliver(entries[i]);
  }
}

void ColliderSystem::TracePaths() {
  LayerMask detected;
  listeningPaths.clear();
  detectablePaths.clear();
  colliders.ForEach([&](Collider& collider) {
    const Object& object = collider.GetObject();
    Path path{&collider, &object,           collider.life,    collider.GetShape(),
              {},        object.GetLayer(), collider.detects, collider.isTrigger};
    path.motion = path.start.center - collider.sweepStart;
    std::swap(path.start.center, collider.sweepStart);

    detectablePaths.push_back(path);
    if (!collider.listeners.empty()) {
      listeningPaths.push_back(path);
      detected.bits |= collider.detects.bits;
    }
  });

  std::erase_if(detectablePaths, [detected](const Path& path) { return !detected.Contains(path.layer); });
  detectableBounds.clear();
  for (const Path& path : detectablePaths) detectableBounds.push_back(path.GetBounds());
}

void ColliderSystem::FindContacts(const Path& listening) {
  grid.ForEachOverlapping(listening.GetBounds(), [&](std::uint32_t index) {
    const Path& other = detectablePaths[index];
    if (!(listening.isTrigger || other.isTrigger) || !listening.detects.Contains(other.layer)) return;
    if (listening.object == other.object) return;

    const Vec3 motion = listening.motion - other.motion;
    const std::optional<float> time = Sweep(listening.start, motion, other.start);
    if (!time) return;

    const Contact contact = contacts.emplace_back(listening.life, other.life);
    if (*time * glm::length(motion) > kPartingGap || !std::ranges::binary_search(previousContacts, contact)) {
      entries.push_back({*time, contact, listening.collider, other.collider});
    }
  });
}

void ColliderSystem::Deliver(const Entry& entry) {
  // The collider stays while both do, and its listeners change only when it is enabled again, which ends the contact.
  for (std::size_t i = 0; entry.AreBothStillLive() && i < entry.listening->listeners.size(); ++i) {
    const auto& [component, listener] = entry.listening->listeners[i];
    if (component && component->IsLive()) listener->OnTriggerEnter(*entry.other);
  }
}

}  // namespace engine
