#include "engine/physics/agent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/clock.h"
#include "engine/physics/ground_grid.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

Vec3 Limited(Vec3 vector, float maxLength) {
  const float length = glm::length(vector);
  return length > maxLength ? vector * (maxLength / length) : vector;
}

}  // namespace

/// Moves all agents. Each reacts to where the others stood at the start of the frame, so none has the right of way.
class Agent::Crowd final : public Tracked {
 public:
  Crowd() { World::On(Phase::kNavigation).Subscribe(this, &Crowd::Update); }

  LiveList<Agent> agents;

 private:
  struct Walker {
    Agent* agent;
    Vec3 position;
    float radius;
    float stride;  ///< The furthest that it gets in this frame.
  };

  void Update() {
    const float seconds = Clock::DeltaTime();
    if (seconds <= 0) return;

    walkers.clear();
    footprints.clear();
    agents.ForEach([&](Agent& agent) {
      const Vec3 position = agent.GetObject().Position();
      walkers.push_back({&agent, position, agent.radius, agent.speed * seconds});
      footprints.push_back(Shape::Sphere(Level(position), agent.radius).GetBounds());
    });
    grid.Build(footprints);

    for (std::uint32_t index = 0; index < walkers.size(); ++index) {
      if (walkers[index].stride > 0) Walk(index, seconds);
    }
  }

  void Walk(std::uint32_t index, float seconds) {
    const Walker& walker = walkers[index];
    const Agent& agent = *walker.agent;
    const Vec3 wish = Limited(Level(agent.destination.value_or(walker.position) - walker.position), walker.stride);
    const Vec3 step = Limited(wish + Jostle(index, wish), walker.stride);

    Object& object = agent.GetObject();
    if (step != Vec3()) object.SetPosition(walker.position + step);
    // Mostly by its wish, so that being jostled does not make it look to and fro.
    if (glm::length(wish) > walker.stride / 2) {
      const Quat heading = LookRotation(wish + step / 2.0f);
      object.SetRotation(Lerp(object.Rotation(), heading, std::min(agent.turnRate * seconds, 1.0f)));
    }
  }

  /// The move that would take a walker out of its neighbours, and sideways past those in its way.
  Vec3 Jostle(std::uint32_t index, Vec3 wish) const {
    const Walker& walker = walkers[index];
    Vec3 push;
    grid.ForEachOverlapping(footprints[index], [&](std::uint32_t otherIndex) {
      const Walker& other = walkers[otherIndex];
      const Vec3 offset = Level(walker.position - other.position);
      const float distance = glm::length(offset);
      const float overlap = walker.radius + other.radius - distance;
      if (otherIndex == index || overlap <= 0) return;

      const Vec3 away = distance > 1e-4f ? offset / distance : index < otherIndex ? -kRight : kRight;
      push += away * overlap * (other.stride > 0 ? 0.5f : 1.0f);

      const float headOn = -glm::dot(wish, away);
      const Vec3 sideways = glm::cross(kUp, away);
      if (headOn > 0) push += sideways * std::copysign(headOn / 2, glm::dot(wish, sideways));
    });
    return push;
  }

  std::vector<Walker> walkers;
  std::vector<Bounds> footprints;
  GroundGrid grid{2};
};

void Agent::Describe(Type<Agent>& type) {
  type.Field("speed", &Agent::speed);
  type.Field("radius", &Agent::radius);
  type.Field("turnRate", &Agent::turnRate);
}

void Agent::OnEnable() { World::System<Crowd>().agents.Add(*this); }

void Agent::OnDisable() { World::System<Crowd>().agents.Remove(*this); }

}  // namespace engine
