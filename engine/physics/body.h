#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Throws its object about in scaled time: it falls, spins and bounces off the ground, the plane y = 0, and off
/// nothing else. It comes to rest when it is hidden or disabled.
class Body final : public Component {
 public:
  static void Describe(Type<Body>& type);

  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value) { velocity = value; }

  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
  /// About the world's axes. On a mass of 1, an impulse of 1 adds a radian a second.
  void AddTorqueImpulse(Vec3 impulse) { spin += impulse / mass; }
  /// Accelerates it for the length of one fixed step: call it in each.
  void AddAcceleration(Vec3 acceleration);

 private:
  void OnUpdate() override;
  void OnDisable() override { velocity = spin = {}; }

  void MeetGround(Vec3& position, float seconds);

  float mass = 1;
  float gravity = 9.81f;
  float drag = 0;        ///< The rate at which the air slows it, a second.
  float friction = 4;    ///< The same for the ground, which also slows the spin.
  float bounce = 0.35f;  ///< The share of its falling speed that the ground gives back.
  float radius = 0;      ///< How high above the ground its origin rests.

  Vec3 velocity;
  Vec3 spin;  ///< Radians a second.
};

}  // namespace engine
