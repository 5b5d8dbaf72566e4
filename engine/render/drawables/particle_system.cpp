/*
 * Emits particles and shows them as meshes of a model or as painted quads. Begin arms a run; the
 * late update then ages the particles, removes the spent, emits new ones and, once the whole
 * family is still, finishes the run. A particle holds its age and the values it was born with, and
 * PoseOf computes from them where it is now, so drawing changes nothing. Playing and stopping
 * reach the enabled systems on the object and below it through SearchFamily.
 */
#include "engine/render/drawables/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <memory>
#include <utility>

#include "engine/core/clock.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/mesh_queue.h"
#include "engine/render/paint/painter.h"
#include "engine/render/render_scene.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const Sprite& SoftDot() {
  // Made on first use and shared by the systems that have no sprite. Its width and height are
  // written out, as FromSvg needs a size.
  static const std::unique_ptr<Sprite> dot = Sprite::FromSvg(R"svg(<svg width="64" height="64">
    <radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">
      <stop offset="0.4" stop-color="#FFF"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/>
    </radialGradient>
    <circle cx="32" cy="32" r="32" fill="url(#fade)"/></svg>)svg");
  return *dot;
}

/// Evenly over the directions whose y lies between the two.
Vec3 PickDirection(RandomGenerator& chance, float lowest, float highest = 1) {
  // Equal steps in height cover equal areas of a sphere, so an even choice of y gives evenly
  // spread directions.
  const float y = chance.Range(lowest, highest), turn = glm::radians(chance.Range(0.0f, 360.0f));
  // The radius of the circle at that height, which keeps the length at 1: a y of 0.6 leaves 0.8.
  const float spread = std::sqrt(1 - y * y);
  return {std::cos(turn) * spread, y, std::sin(turn) * spread};
}

// The length of the matrix's first column is the scale along x, taken here for all axes.
float UniformScale(const Object& object) { return glm::length(Vec3(object.WorldMatrix()[0])); }

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Field("duration", &ParticleSystem::duration);
  type.Field("delay", &ParticleSystem::delay);
  type.Field("loop", &ParticleSystem::loop);
  type.Field("playOnEnable", &ParticleSystem::playOnEnable);
  type.Field("unscaledTime", &ParticleSystem::unscaledTime);
  type.Field("worldSpace", &ParticleSystem::worldSpace);
  type.Field("stopAction", &ParticleSystem::stopAction);
  type.Field("burst", &ParticleSystem::burst);
  type.Field("maxParticles", &ParticleSystem::maxParticles);
  type.Field("rate", &ParticleSystem::rate);
  type.Field("shape", &ParticleSystem::shape);
  type.Field("radius", &ParticleSystem::radius);
  type.Field("angle", &ParticleSystem::angle);
  type.Field("box", &ParticleSystem::box);
  type.Field("fromEdge", &ParticleSystem::fromEdge);
  type.Field("lifetime", &ParticleSystem::lifetime);
  type.Field("speed", &ParticleSystem::speed);
  type.Field("size", &ParticleSystem::size);
  type.Field("rotation", &ParticleSystem::rotation);
  type.Field("spin", &ParticleSystem::spin);
  type.Field("gravity", &ParticleSystem::gravity);
  type.Field("drag", &ParticleSystem::drag);
  type.Field("colors", &ParticleSystem::colors);
  type.Field("colorOverLife", &ParticleSystem::colorOverLife);
  type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
  type.Field("tint", &ParticleSystem::tint);
  type.Field("additive", &ParticleSystem::additive);
  type.Field("facing", &ParticleSystem::facing);
  type.Field("stretch", &ParticleSystem::stretch);
  type.Field("onStopped", &ParticleSystem::onStopped);
  type.Field("sprite", &ParticleSystem::sprite).Optional();
  type.Field("model", &ParticleSystem::model).Optional();
  type.Operation("Play", &ParticleSystem::Play);
  type.Operation("Stop", &ParticleSystem::Stop);
  type.Operation("StopAndClear", &ParticleSystem::StopAndClear);
}

// Stops at the first system for which `visit` returns true, and tells whether there was one. A
// visitor that always returns false therefore reaches them all.
template <class Visitor>
bool ParticleSystem::SearchFamily(Visitor visit) const {
  return GetObject().Search(Inactive::kSkip, [&](Object& object) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
      auto* system = dynamic_cast<ParticleSystem*>(component.get());
      return system && system->IsEnabled() && visit(*system);
    });
  });
}

void ParticleSystem::Play() {
  SearchFamily([](ParticleSystem& system) {
    system.Begin();
    return false;
  });
}

void ParticleSystem::Stop() {
  SearchFamily([](ParticleSystem& system) {
    // Living particles play out their time, and the late update ends the run after the last one.
    system.emitting = false;
    return false;
  });
}

void ParticleSystem::StopAndClear() {
  SearchFamily([](ParticleSystem& system) {
    // The run is still awaiting its end, so the next late update can finish it.
    system.emitting = false;
    system.particles.clear();
    return false;
  });
}

void ParticleSystem::SetTint(Color value) {
  // Inactive objects are included, so an effect can be tinted before it is shown.
  for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>(Inactive::kInclude)) system->tint = value;
}

bool ParticleSystem::IsPlaying() const {
  // Begin sets `emitting` at once, so a system that is still in its delay counts as playing.
  return SearchFamily([](const ParticleSystem& system) { return system.emitting || !system.particles.empty(); });
}

void ParticleSystem::OnCreate() {
  // How many bursts can be alive together: a loop of 1 second with lifetimes up to 2 gives 3. With
  // a burst of 10 and a rate of 5, that reserves 30 + 10 + 1 places, if the maximum allows.
  const float runsAlive = loop ? std::ceil(lifetime.y / std::max(duration, 0.01f)) + 1 : 1;
  particles.reserve(
      std::size_t(std::clamp(float(burst) * runsAlive + rate * lifetime.y + 1, 0.0f, float(maxParticles))));
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (PlaysOnEnable()) Begin();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  // Being disabled drops the run without finishing it: no stop action and no event.
  emitting = awaitingEnd = false;
  particles.clear();
}

bool ParticleSystem::PlaysOnEnable() const {
  const Object* parent = GetObject().Parent();
  const ParticleSystem* leader = parent ? parent->Get<ParticleSystem>() : nullptr;
  // Goes up through parents that have a system of their own, so one that does not play on enable
  // also holds back those below it.
  return playOnEnable && (!leader || leader->PlaysOnEnable());
}

// The first particles wait for the late update, since pools show an effect before they move it.
void ParticleSystem::Begin() {
  emitting = burstIsDue = awaitingEnd = true;
  // Time below zero is the delay still to pass.
  runTime = -delay;
  owed = 0;
}

void ParticleSystem::OnLateUpdate() {
  // Lets Finish run once for each Begin and makes an idle system cost next to nothing.
  if (!awaitingEnd) return;
  const float seconds = unscaledTime ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
  // Ageing comes before emission, so new particles are first drawn at age 0.
  for (Particle& particle : particles) particle.age += seconds;
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting) AdvanceEmission(seconds);
  // IsPlaying looks through the family, so a parent finishes only after the systems below it. The
  // cheap tests come first to avoid that search.
  if (!emitting && particles.empty() && !IsPlaying()) Finish();
}

void ParticleSystem::AdvanceEmission(float seconds) {
  runTime += seconds;
  if (runTime < 0) return;
  // Clears the flag as it reads it, so each pass through the duration bursts once.
  if (std::exchange(burstIsDue, false)) Emit(burst);

  // Only the part of the step between the delay's end and the duration's end counts. With a
  // duration of 1, a step of 0.3 that ends at 1.2 counts for 0.1.
  const float overrun = loop ? 0 : std::max(runTime - duration, 0.0f);
  owed += rate * (std::min(seconds, runTime) - overrun);
  Emit(int(owed));
  // The fraction carries over, so low rates work at any frame rate: 1.75 owed emits one particle
  // and keeps 0.75.
  owed -= std::floor(owed);

  // A new pass starts at zero without the overshoot, and its burst comes with the next update.
  if (loop && runTime >= duration) {
    runTime = 0;
    burstIsDue = true;
  }
  // A single burst without a rate stops emitting right away, though its particles live on.
  emitting = loop || (runTime < duration && rate > 0);
}

void ParticleSystem::Emit(int count) {
  RandomGenerator& chance = World::System<RenderScene>().effectChance;
  const auto pick = [&](Vec2 range) { return chance.Range(range.x, range.y); };
  // Takes no more than there is room for; at the maximum the loop does not run at all.
  for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
    const Ray start = PickStart(chance);
    // The lifetime stays above zero because PoseOf divides by it.
    Particle particle{.origin = start.origin,
                      .velocity = start.direction * pick(speed),
                      .color = colors.empty() ? Color() : colors[chance.Range(0, int(colors.size()))],
                      .age = 0,
                      .lifetime = std::max(pick(lifetime), 1e-3f),
                      .size = pick(size),
                      .rotation = pick(rotation),
                      .spin = pick(spin)};
    // Placed in the world at birth, these particles stay behind when the object moves. The others
    // remain local, and PoseOf converts them at each call.
    if (worldSpace) {
      particle.origin = GetObject().ToWorld(particle.origin);
      // A fourth component of 0 leaves out the object's position but keeps its turn and scale.
      particle.velocity = GetObject().WorldMatrix() * Vec4(particle.velocity, 0);
      particle.size *= UniformScale(GetObject());
    }
    particles.push_back(particle);
  }
}

Ray ParticleSystem::PickStart(RandomGenerator& chance) const {
  // Anywhere in the box around the object's origin, heading up.
  if (shape == Shape::kBox) return {(Vec3{chance.Value(), chance.Value(), chance.Value()} - 0.5f) * box, kUp};

  // The root spreads points evenly over a disc, where an even choice of distance would crowd the
  // middle: 0.25 lands at half the radius.
  const float reach = fromEdge ? radius : radius * std::sqrt(chance.Value());
  if (shape == Shape::kCone) {
    // The cosine is the lowest y within `angle` of straight up: 60 degrees allows 0.5 to 1, and 0
    // only up.
    const Vec3 direction = PickDirection(chance, std::cos(glm::radians(angle)));
    // The start lies on a flat disc and is picked independently of the direction.
    return {PickDirection(chance, 0, 0) * reach, direction};
  }
  // A sphere takes every direction, a circle only level ones, and what remains the upper half.
  const Vec3 outwards = PickDirection(chance, shape == Shape::kSphere ? -1 : 0, shape == Shape::kCircle ? 0 : 1);
  return {outwards * reach, outwards};
}

void ParticleSystem::Finish() {
  // Cleared before the event, so a listener that calls Play begins a run that stays armed.
  awaitingEnd = false;
  if (stopAction == StopAction::kHide) GetObject().SetActive(false);
  if (stopAction == StopAction::kDestroy) GetObject().Destroy();
  onStopped.Raise();
}

ParticleSystem::Pose ParticleSystem::PoseOf(const Particle& particle) const {
  const float age = particle.age, spent = age / particle.lifetime;
  const float speedLeft = std::exp(-drag * age);
  // Distance covered for each unit of starting speed. With drag it levels off at 1 / drag, so a
  // drag of 2 never carries a particle beyond half its speed. Without drag the formula would
  // divide by zero, so plain age stands in.
  const float coasted = drag > 0 ? (1 - speedLeft) / drag : age;
  // Distance fallen for each unit of gravity, under the same drag; without drag, 2 seconds give 2.
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;

  Pose pose{.position = particle.origin + particle.velocity * coasted,
            .velocity = particle.velocity * speedLeft,
            .color = particle.color * colorOverLife.Evaluate(spent) * tint,
            .size = particle.size * sizeOverLife.Evaluate(spent),
            .rotation = particle.rotation + particle.spin * age};
  if (!worldSpace) {
    pose.position = GetObject().ToWorld(pose.position);
    pose.velocity = GetObject().WorldMatrix() * Vec4(pose.velocity, 0);
    pose.size *= UniformScale(GetObject());
  }
  // Applied after the change to world space, so particles fall straight down however the object is
  // turned or scaled.
  pose.position.y -= gravity * fallen;
  // Under drag, the speed gained from gravity follows the same formula as `coasted`.
  pose.velocity.y -= gravity * coasted;
  return pose;
}

void ParticleSystem::QueueMeshes(MeshQueue& queue) const {
  if (!model) return;
  for (const Particle& particle : particles) {
    const Pose pose = PoseOf(particle);
    // Unless it faces its velocity or the ground, a model turns about three axes by unequal shares
    // of one angle, which looks like tumbling.
    const Quat tumble = facing == Facing::kVelocity ? LookRotation(pose.velocity)
                        : facing == Facing::kGround ? AngleAxis(pose.rotation, kUp)
                                                    : FromEuler(Vec3(1, 0.7f, 0.4f) * pose.rotation);
    // Read from the right: scale, then turn, then move. Another order would also scale or swing
    // the position.
    const Mat4 transform = glm::scale(glm::translate(Mat4(1), pose.position) * glm::mat4_cast(tumble), Vec3(pose.size));
    queue.Add(model->GetMesh(), transform,
              {.surface = {.color = pose.color, .additive = additive}, .castsShadow = false});
  }
}

bool ParticleSystem::HasPaint() const { return !particles.empty() && !model; }

void ParticleSystem::Paint(Painter& painter) const {
  const View& view = *painter.GetView();
  const Sprite& picture = sprite ? *sprite : SoftDot();
  // The longer side becomes 1, so a particle's size is the length of that side: 64 by 32 gives 1
  // by 0.5.
  const Vec2 proportions = picture.Size() / std::max(picture.Size().x, picture.Size().y);
  painter.SetState({.additive = additive});

  for (const Particle& particle : particles) {
    const Pose pose = PoseOf(particle);
    // On the ground, quads lie along the world's level axes; otherwise they are parallel to the
    // camera's picture.
    const Vec3 right = facing == Facing::kGround ? kRight : view.right,
               up = facing == Facing::kGround ? kForward : view.up;
    Vec2 half = proportions * pose.size * 0.5f;
    float turn = glm::radians(pose.rotation);
    if (facing == Facing::kVelocity) {
      // The picture's longer side, or else its top, points the way.
      const Vec2 travel(glm::dot(pose.velocity, right), glm::dot(pose.velocity, up));
      const bool isWide = proportions.x > proportions.y;
      // The angle turns the quad's right side towards the travel if the picture is wide, or else
      // its top, which is why the second form swaps and negates.
      turn = isWide ? std::atan2(travel.y, travel.x) : std::atan2(-travel.x, travel.y);
      // Half of the stretch goes to each end: a speed of 4 with a stretch of 0.5 lengthens the
      // quad by 2.
      half[isWide ? 0 : 1] += glm::length(travel) * stretch / 2;
    }
    // Half the quad's width and half its height as turned vectors; the corners are their sums and
    // differences around the position.
    const Vec3 x = (right * std::cos(turn) + up * std::sin(turn)) * half.x;
    const Vec3 y = (up * std::cos(turn) - right * std::sin(turn)) * half.y;
    const Color32 color = Color32::From(pose.color);
    const PaintVertex quad[] = {{pose.position - x - y, {0, 0}, color, &picture},
                                {pose.position - x + y, {0, 1}, color, &picture},
                                {pose.position + x + y, {1, 1}, color, &picture},
                                {pose.position + x - y, {1, 0}, color, &picture}};
    painter.AddQuads(quad);
  }
}

}  // namespace engine
