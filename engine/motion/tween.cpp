/*
 * Makes tweens and adjusts them through handles. Functions such as `Move` wrap the reading and
 * writing of a property in a driver and pass it to `Drive`, which adds it to the world's
 * `TweenSystem`. The setters look the record up through `Find` and change it in place, so a stale
 * handle changes nothing. A `Sequence` is itself a tween, one without a driver, that adopts others
 * as its parts.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/motion/tween_system.h"
#include "engine/scene/world.h"

namespace engine {

TweenRecord* Tween::Find() const {
  // The order matters: `record` may be read only once the system is known to live. The generation
  // then tells whether the record still holds the tween that this handle was made for.
  return system.IsAlive() && record->generation == generation && record->IsAlive() ? record : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  if (Find()) record->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Negative delays become 0, and so does NaN, which never compares greater.
  if (Find()) record->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::SetLoops(int passes, Loop loop) const {
  if (Find()) {
    // Any negative count means without end, while 0 is raised to one pass.
    record->passes = passes < 0 ? kForever : std::max(passes, 1);
    record->loop = loop;
  }
  return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
  if (Find()) record->isUnscaled = unscaled;
  return *this;
}

Tween Tween::SetCallback(const Tracked* owner, TweenCallback callback) const {
  if (Find()) {
    // `Bind` captures the owner as a bare pointer, so its lifetime is kept beside the callback to
    // tell whether it is still there.
    record->callbackOwner = owner ? owner->GetLifetime() : Lifetime();
    record->onComplete = std::move(callback);
  }
  return *this;
}

void Tween::Pause() const {
  if (Find()) record->isPaused = true;
}

void Tween::Resume() const {
  if (Find()) record->isPaused = false;
}

void Tween::Kill() const {
  // Only marks the record; nothing is freed here.
  if (Find()) record->hasEnded = true;
}

bool Tween::IsAlive() const { return Find() != nullptr; }

Sequence::Sequence(const Tracked* target) : Tween(tween::Drive(target, 0, {})) {}

// If the sequence has ended, the 0 is a mere filler, as `Place` then ignores the time.
Sequence Sequence::Append(Tween part) const { return Place(part, Find() ? record->duration : 0); }

Sequence Sequence::Join(Tween part) const { return Place(part, Find() ? record->joinTime : 0); }

Sequence Sequence::Insert(float time, Tween part) const { return Place(part, std::max(time, 0.0f)); }

Sequence Sequence::AppendInterval(float seconds) const {
  if (Find()) {
    // A part joined after an interval starts along with the interval. At a duration of 2, an
    // interval of 1 leaves the join time at 2 and the duration at 3.
    record->joinTime = record->duration;
    record->duration += std::max(seconds, 0.0f);
  }
  return *this;
}

// A part meant for an ended sequence is killed, or it would run by itself. One that is dead,
// already placed elsewhere or the sequence itself is passed over.
Sequence Sequence::Place(Tween part, double time) const {
  if (!Find()) {
    part.Kill();
  } else if (part.Find() && !part.record->isPart && part.record != record) {
    record->Adopt(*part.record, time);
  }
  return *this;
}

namespace tween {
namespace {

template <auto kGet, auto kSet, class T>
Tween Change(Target target, T to, float seconds) {
  // Checked here because `Property` takes a reference, which a null pointer must not be turned
  // into.
  if (!target.object) return {};
  const auto get = [](Object& object) { return (object.*kGet)(); };
  const auto set = [](Object& object, const T& value) { (object.*kSet)(value); };
  return Property(*target.object, get, set, to, seconds);
}

/// Leaves the other axes alone, so that each can have a tween of its own.
template <auto kGet, auto kSet>
Tween ChangeAxis(Target target, int axis, float to, float seconds) {
  if (!target.object) return {};
  const auto get = [axis](Object& object) { return (object.*kGet)()[axis]; };
  const auto set = [axis](Object& object, float value) {
    // Read afresh on each call, so that what other tweens have since written to the other axes is
    // kept.
    Vec3 vector = (object.*kGet)();
    vector[axis] = value;
    (object.*kSet)(vector);
  };
  return Property(*target.object, get, set, to, seconds);
}

constexpr auto kMoveAxis = ChangeAxis<&Object::Position, &Object::SetPosition>;
constexpr auto kMoveLocalAxis = ChangeAxis<&Object::LocalPosition, &Object::SetLocalPosition>;

/// At an even pace, which a linear blend of rotations would not keep.
template <auto kGet, auto kSet>
Tween Turn(Target target, Quat to, float seconds) {
  // `to` merely fills `from` until the first call reads the real start. At progress 1 the target
  // is set as given, free of rounding from the blend.
  return Drive(target.object, seconds, [object = target.object, from = to, to](float progress, bool isFirst) mutable {
    if (isFirst) from = (object->*kGet)();
    (object->*kSet)(progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress)));
  });
}

}  // namespace

Tween Move(Target target, Vec3 position, float seconds) {
  return Change<&Object::Position, &Object::SetPosition>(target, position, seconds);
}
Tween MoveX(Target target, float x, float seconds) { return kMoveAxis(target, 0, x, seconds); }
Tween MoveY(Target target, float y, float seconds) { return kMoveAxis(target, 1, y, seconds); }
Tween MoveZ(Target target, float z, float seconds) { return kMoveAxis(target, 2, z, seconds); }

Tween LocalMove(Target target, Vec3 position, float seconds) {
  return Change<&Object::LocalPosition, &Object::SetLocalPosition>(target, position, seconds);
}
Tween LocalMoveX(Target target, float x, float seconds) { return kMoveLocalAxis(target, 0, x, seconds); }
Tween LocalMoveY(Target target, float y, float seconds) { return kMoveLocalAxis(target, 1, y, seconds); }
Tween LocalMoveZ(Target target, float z, float seconds) { return kMoveLocalAxis(target, 2, z, seconds); }

Tween Scale(Target target, Vec3 scale, float seconds) {
  // The cast picks the overload that takes a `Vec3`, which an `auto` template argument cannot
  // choose by itself.
  return Change<&Object::LocalScale, static_cast<void (Object::*)(Vec3)>(&Object::SetLocalScale)>(target, scale,
                                                                                                  seconds);
}
Tween Scale(Target target, float scale, float seconds) { return Scale(target, Vec3(scale), seconds); }

Tween PunchScale(Target target, Vec3 amount, float seconds, int vibrato, float elasticity) {
  // With a vibrato of 10, 0.35 seconds give 3 swings; 0.1 seconds would give 1, which is raised to
  // 2.
  const int swings = std::max(int(float(vibrato) * seconds), 2);
  auto punch = [object = target.object, rest = Vec3(), amount, swings, elasticity](float t, bool isFirst) mutable {
    if (isFirst) rest = object->LocalScale();
    object->SetLocalScale(rest + amount * EvaluatePunch(t, swings, Clamp01(elasticity)));
  };
  // `EvaluatePunch` already shapes the motion, and the default ease would distort the timing of
  // its swings.
  return Drive(target.object, seconds, punch).SetEase(Ease::Linear);
}

Tween Rotate(Target target, Quat rotation, float seconds) {
  return Turn<&Object::Rotation, &Object::SetRotation>(target, rotation, seconds);
}

Tween LocalRotate(Target target, Quat rotation, float seconds) {
  return Turn<&Object::LocalRotation, &Object::SetLocalRotation>(target, rotation, seconds);
}

Tween RotateBy(Target target, Vec3 degrees, float seconds) {
  auto turn = [object = target.object, from = kNoRotation, degrees](float progress, bool isFirst) mutable {
    if (isFirst) from = object->LocalRotation();
    // Scaling the angles keeps full turns: 720 degrees at half progress are 360, whereas a blend
    // between two rotations would find start and end alike. Each step builds on `from`, so no
    // error adds up.
    object->SetLocalRotation(from * FromEuler(degrees * progress));
  };
  return Drive(target.object, seconds, turn);
}

Tween Drive(const Tracked* target, float seconds, TweenDriver driver) {
  return target ? World::System<TweenSystem>().Add(*target, seconds, std::move(driver)) : Tween();
}

void Kill(const Tracked* target) {
  // Without a world there is no system to ask and nothing to kill.
  if (target && World::Exists()) World::System<TweenSystem>().Kill(*target);
}

bool IsTweening(const Tracked* target) { return target && World::System<TweenSystem>().IsTweening(*target); }

}  // namespace tween
}  // namespace engine
