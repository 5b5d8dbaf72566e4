#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/motion/curve.h"
#include "engine/render/drawables/drawable.h"

namespace engine {

class Model;
class RandomGenerator;
class Sprite;

/// Emits sprites or small models; docs/art.md lists the fields. A particle's flight is a function of its age, so a
/// system that nobody draws costs little. Hiding the object ends its particles without a report.
class ParticleSystem final : public Drawable {
 public:
  enum class StopAction { kNone, kHide, kDestroy };
  enum class Shape { kSphere, kHemisphere, kCone, kCircle, kBox };
  enum class Facing { kCamera, kGround, kVelocity };

  static void Describe(Type<ParticleSystem>& type);

  // These five include the systems on the objects below.

  /// Starts emitting from the beginning; particles in flight stay. Does nothing on a hidden object.
  void Play();
  /// Ends the emission and lets the particles run out.
  void Stop();
  void StopAndClear();
  /// Emitting, or with particles left.
  bool IsPlaying() const;
  /// Multiplies the colours of the particles.
  void SetTint(Color value);

  int ParticleCount() const { return int(particles.size()); }
  void SetStopAction(StopAction value) { stopAction = value; }

  void QueueMeshes(MeshQueue& queue) const override;
  bool HasPaint() const override;
  void Paint(Painter& painter) const override;

  /// When this system and those below it have run out, after the stop action.
  Event<> onStopped;

 private:
  struct Particle {
    Vec3 origin, velocity;
    Color color;
    float age, lifetime, size, rotation, spin;
  };
  /// A particle at its present age, in the world.
  struct Pose {
    Vec3 position, velocity;
    Color color;
    float size, rotation;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  /// Calls `visit` on this system and the live ones below it, until it returns true.
  template <class Visitor>
  bool SearchFamily(Visitor visit) const;
  bool PlaysOnEnable() const;
  void Begin();
  void AdvanceEmission(float seconds);
  void Emit(int count);
  Ray PickStart(RandomGenerator& chance) const;
  void Finish();
  Pose PoseOf(const Particle& particle) const;

  float duration = 1, delay = 0;
  bool loop = false, playOnEnable = true, unscaledTime = false, worldSpace = true;
  StopAction stopAction = StopAction::kNone;
  int burst = 0, maxParticles = 200;
  float rate = 0;

  Shape shape = Shape::kSphere;
  float radius = 0, angle = 25;
  Vec3 box{1};
  bool fromEdge = false;

  /// Each the least and the most.
  Vec2 lifetime{1}, speed{0}, size{1}, rotation{0}, spin{0};
  float gravity = 0, drag = 0;
  std::vector<Color> colors;
  ColorCurve colorOverLife{Color::White()};
  Curve sizeOverLife{1.0f};
  Color tint;

  Ref<Sprite> sprite;
  Ref<Model> model;
  bool additive = false;
  Facing facing = Facing::kCamera;
  float stretch = 0.05f;

  std::vector<Particle> particles;
  /// Seconds into the present run; negative during the delay.
  float runTime = 0;
  float owed = 0;
  bool emitting = false, burstIsDue = false, awaitingEnd = false;
};

inline EnumInfo DescribeEnum(ParticleSystem::StopAction) { return {"StopAction", {"None", "Hide", "Destroy"}}; }
inline EnumInfo DescribeEnum(ParticleSystem::Shape) {
  return {"Shape", {"Sphere", "Hemisphere", "Cone", "Circle", "Box"}};
}
inline EnumInfo DescribeEnum(ParticleSystem::Facing) { return {"Facing", {"Camera", "Ground", "Velocity"}}; }

}  // namespace engine
