#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace engine {

/// Walks its object over open, level ground to a destination in scaled time, facing where it goes and keeping apart
/// from the other agents. The object may be put somewhere else at any time, and keeps its height.
class Agent final : public Component, public LiveListItem {
 public:
  static void Describe(Type<Agent>& type);

  /// It is kept while the agent is off.
  std::optional<Vec3> Destination() const { return destination; }
  void SetDestination(Vec3 value) { destination = value; }

  float Speed() const { return speed; }
  /// It never moves faster, not when jostled either: at 0 it stands fast and the others go round it.
  void SetSpeed(float value) { speed = value; }

 private:
  class Crowd;

  void OnEnable() override;
  void OnDisable() override;

  float speed = 3.5f;
  float radius = 0.5f;  ///< In the world: the object's scale does not change it.
  float turnRate = 8;   ///< How quickly it turns to where it goes, a second.
  std::optional<Vec3> destination;
};

}  // namespace engine
