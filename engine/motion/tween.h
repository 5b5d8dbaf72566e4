#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/motion/ease.h"
#include "engine/motion/inline_function.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class TweenSystem;
struct TweenRecord;

enum class Loop : std::uint8_t {
  Restart,  ///< Every pass goes from the start to the end.
  Yoyo,     ///< Every second pass is the one before played backwards.
};
inline constexpr int kForever = -1;

using TweenCallback = InlineFunction<void(), 48>;
/// Applies the eased `progress`. `isFirst` marks the call in which to read the start value.
using TweenDriver = InlineFunction<void(float progress, bool isFirst), 72>;

/// A handle to a change over time, made by the functions in `engine::tween`:
///
///     tween::Scale(popup, 1, 0.5f).SetEase(Ease::OutBack).Unscaled().OnComplete(this, &Shop::ShowOffers);
///
/// A tween runs by itself from the next tween phase, goes on while its target is hidden, and ends with its target.
/// Every call on an empty handle, or on one whose tween has ended, does nothing. Main thread only.
class Tween {
 public:
  Tween() = default;

  /// `Ease::OutQuad` unless set. A sequence leaves the easing to its parts.
  Tween SetEase(Ease ease) const;
  /// The start value is read when the delay is over.
  Tween SetDelay(float seconds) const;
  /// `passes` counts each direction of a yo-yo, and may be `kForever`.
  Tween SetLoops(int passes, Loop loop = Loop::Restart) const;
  /// Ignores the time scale, so that it also runs in a pause. The parts of a sequence follow the sequence.
  Tween Unscaled(bool unscaled = true) const;

  /// Calls `callback`, a callable or a method of `owner`, at the end, unless the tween was killed or `owner` is gone.
  /// It replaces an earlier one, and may start, kill and destroy anything.
  template <class Owner, class Callback>
  Tween OnComplete(Owner* owner, Callback callback) const {
    return SetCallback(owner, Bind(owner, std::move(callback)));
  }

  void Pause() const;
  void Resume() const;
  /// Ends it where it stands, without completing.
  void Kill() const;

  /// True until it has completed, was killed or has lost its target.
  bool IsAlive() const;

  /// In a routine, `co_await tween` waits until it is no longer alive.
  auto operator co_await() const {
    return Until([tween = *this] { return !tween.IsAlive(); });
  }

  template <class Owner, class Callback>
  static TweenCallback Bind([[maybe_unused]] Owner* owner, Callback callback) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      return [owner, callback] { (owner->*callback)(); };
    } else {
      return callback;
    }
  }

 private:
  friend class Sequence;
  friend class TweenSystem;

  TweenRecord* Find() const;
  Tween SetCallback(const Tracked* owner, TweenCallback callback) const;

  Lifetime system;
  TweenRecord* record = nullptr;
  std::uint32_t generation = 0;
};

namespace tween {

/// An object given by reference, pointer or `Ref`. A missing one gives an empty handle.
struct Target {
  Target(Object& object) : object(&object) {}
  Target(Object* object) : object(object) {}
  Target(const Ref<Object>& object) : object(object.Get()) {}

  Object* object;
};

Tween Move(Target target, Vec3 position, float seconds);
Tween MoveX(Target target, float x, float seconds);
Tween MoveY(Target target, float y, float seconds);
Tween MoveZ(Target target, float z, float seconds);
Tween LocalMove(Target target, Vec3 position, float seconds);
Tween LocalMoveX(Target target, float x, float seconds);
Tween LocalMoveY(Target target, float y, float seconds);
Tween LocalMoveZ(Target target, float z, float seconds);

Tween Scale(Target target, Vec3 scale, float seconds);
Tween Scale(Target target, float scale, float seconds);
/// Swings the scale out by `amount` and lets it die down to where it was. `vibrato` is the swings a second (there
/// are at least two, out and back); `elasticity`, 0 to 1, is how far it swings to the other side.
Tween PunchScale(Target target, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

/// Turns the shortest way.
Tween Rotate(Target target, Quat rotation, float seconds);
Tween LocalRotate(Target target, Quat rotation, float seconds);
/// Turns about the object's own axes by all of `degrees`, also 360 and beyond.
Tween RotateBy(Target target, Vec3 degrees, float seconds);

/// The tween that all others are made of. `driver` is never called once `target` is gone.
Tween Drive(const Tracked* target, float seconds, TweenDriver driver);

/// Gives `set` the values from `from` to `to`: floats, vectors or colours.
///
///     tween::Value(&item, 0.0f, length, 5, [this, &item](float distance) { Place(item, distance); });
template <class T, class Setter>
Tween Value(const Tracked* target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
  static_assert(!std::is_integral_v<T>, "Whole numbers cannot be blended: write 0.0f for 0");
  return Drive(target, seconds, [from, to, set = std::move(set)](float progress, bool) mutable {
    set(progress == 1 ? to : Lerp(from, to, progress));
  });
}

/// Takes a property from the value that it has at the start to `to`. `get` and `set` are methods of `target`, or
/// callables that take it first.
///
///     tween::Property(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 0.25f);
template <class Owner, class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter, Owner&>>>
Tween Property(Owner& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
  return Drive(&target, seconds, [&target, get, set, from = T{}, to](float progress, bool isFirst) mutable {
    if (isFirst) from = std::invoke(get, target);
    std::invoke(set, target, progress == 1 ? to : Lerp(from, to, progress));
  });
}

/// Calls `callback`, a callable or a method of `owner`, after `seconds` of scaled time (but see `Unscaled`). It is
/// never called at once, not for 0 either. Calls that fall due in one frame come in the order they were made.
template <class Owner, class Callback>
Tween DelayedCall(Owner* owner, float seconds, Callback callback) {
  return Drive(owner, seconds, {}).OnComplete(owner, std::move(callback));
}

/// Kills every tween, sequence and delayed call of `target`. An object and its components are different targets.
void Kill(const Tracked* target);
inline void Kill(const Tracked& target) { Kill(&target); }

bool IsTweening(const Tracked* target);

}  // namespace tween

/// Tweens and calls on one time line:
///
///     Sequence(item).Append(tween::Move(item, start, 0.3f)).Append(ride).OnComplete(this, [this] { Deliver(); });
///
/// Set a part up before adding it, and add all parts in the frame that makes the sequence. Each part reads its start
/// value when its turn comes. A part that is killed is left out, and the others keep their times.
class Sequence : public Tween {
 public:
  Sequence() = default;
  /// The sequence and its parts end with `target`, and are killed by `tween::Kill(target)`.
  explicit Sequence(const Tracked* target);
  explicit Sequence(const Tracked& target) : Sequence(&target) {}

  /// Starts `part` when everything added so far has ended.
  Sequence Append(Tween part) const;
  /// Starts `part` together with the part added last.
  Sequence Join(Tween part) const;
  Sequence Insert(float time, Tween part) const;
  Sequence AppendInterval(float seconds) const;

  template <class Owner, class Callback>
  Sequence AppendCallback(Owner* owner, Callback callback) const {
    return Append(tween::DelayedCall(owner, 0, std::move(callback)));
  }

 private:
  Sequence Place(Tween part, double time) const;
};

}  // namespace engine
