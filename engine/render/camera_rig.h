#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/motion/ease.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;

/// A place from which a rig's camera can look: its object's pose, and a lens.
class CameraShot final : public Component {
 public:
  static void Describe(Type<CameraShot>& type);

  float fieldOfView = 40;
  /// As the camera's.
  Vec2 lensShift{0, 0};
};

/// How long a rig takes from one shot to another.
class CameraBlends final : public Asset {
 public:
  /// Shots go by their objects' names; an empty name stands for any.
  struct Rule {
    static void Describe(Type<Rule>& type);

    std::string from, to;
    /// 0 is a cut.
    float seconds = 0;
  };

  static void Describe(Type<CameraBlends>& type);

  /// By the first rule that fits, or else `seconds`.
  float SecondsBetween(std::string_view from, std::string_view to) const;

  float seconds = 0.8f;
  Ease ease = Ease::InOutSine;
  std::vector<Rule> rules;
};

/// Moves the camera on its object to the shot that belongs to an animator's state, in unscaled time.
/// A state without a shot keeps the last one; until a state has one, the first shot is used.
class CameraRig final : public Component {
 public:
  struct StateShot {
    static void Describe(Type<StateShot>& type);

    std::string state;
    Ref<CameraShot> shot;
  };

  static void Describe(Type<CameraRig>& type);

  /// For the moves that begin from now on. Null makes every move a cut.
  void SetBlends(CameraBlends* value) { blends = value; }
  CameraShot* CurrentShot() const { return current; }
  bool IsBlending() const { return elapsed < seconds; }

 private:
  void OnLateUpdate() override;
  CameraShot* WantedShot() const;
  void MoveTo(CameraShot& shot);

  Ref<Animator> animator;
  std::vector<StateShot> shots;
  Ref<CameraBlends> blends;

  Ref<CameraShot> current;
  Vec3 fromPosition;
  Quat fromRotation = kNoRotation;
  float fromFieldOfView = 0;
  Vec2 fromLensShift{0, 0};
  float elapsed = 0, seconds = 0;
  Ease ease = Ease::Linear;
};

}  // namespace engine
