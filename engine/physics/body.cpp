#include "engine/physics/body.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace engine {

void Body::Describe(Type<Body>& type) {
  type.Field("mass", &Body::mass);
  type.Field("gravity", &Body::gravity);
  type.Field("drag", &Body::drag);
  type.Field("friction", &Body::friction);
  type.Field("bounce", &Body::bounce);
  type.Field("radius", &Body::radius);
}

void Body::AddAcceleration(Vec3 acceleration) { velocity += acceleration * Clock::kFixedStep; }

// It moves every frame rather than every fixed step: nothing else depends on its path, and it does not judder so.
void Body::OnUpdate() {
  const float seconds = Clock::DeltaTime();
  if (seconds <= 0) return;

  const Vec3 before = velocity;
  velocity = (velocity - kUp * gravity * seconds) * std::exp(-drag * seconds);
  Object& object = GetObject();
  Vec3 position = object.Position() + (before + velocity) / 2.0f * seconds;
  if (position.y < radius) MeetGround(position, seconds);
  object.SetPosition(position);

  if (const float rate = glm::length(spin); rate > 1e-3f) {
    object.SetRotation(glm::normalize(glm::angleAxis(rate * seconds, spin / rate) * object.Rotation()));
  }
}

void Body::MeetGround(Vec3& position, float seconds) {
  position.y = radius;
  const float grip = std::exp(-friction * seconds);
  velocity *= Vec3(grip, 1, grip);
  spin *= grip;
  if (velocity.y >= 0) return;

  // A rebound that gravity would undo within a frame or so would only make it tremble.
  const float rebound = -velocity.y * bounce;
  velocity.y = rebound > 2 * gravity * seconds ? rebound : 0;
}

}  // namespace engine
