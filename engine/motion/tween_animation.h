#pragma once

#include <optional>
#include <string>

#include "engine/motion/animated_property.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/resolver.h"

namespace engine {

/// A small stock motion that scene data sets up: `"TweenAnimation": {"effect": "Pulse", "amount": 0.1}`.
/// It moves a property away from the value that it finds, and puts that back when it is stopped or disabled.
class TweenAnimation final : public Component, public Resolvable {
 public:
  enum class Effect {
    Pulse,  ///< The scale, out and back without end.
    Bob,    ///< The position, out and back without end.
    Spin,   ///< The rotation, round and round.
    Bump,   ///< The scale, punched once.
  };

  static void Describe(Type<TweenAnimation>& type);

  /// Goes on after `Pause`, or starts when it is not running.
  void Play();
  void Restart();
  /// Leaves the property as it is.
  void Pause() { running.Pause(); }
  void Stop();

 private:
  void Resolve(Resolver& resolver) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Finish();
  void Apply(float progress);

  Effect effect = Effect::Pulse;
  // What data leaves out, the effect decides.
  std::optional<std::string> property;
  std::optional<Vec3> amount;
  std::optional<float> seconds;
  std::optional<Ease> ease;
  std::optional<int> loops;
  std::optional<bool> playOnEnable;
  float delay = 0;
  bool unscaled = true;

  AnimatedProperty target;
  std::optional<Vec4> rest;  ///< Set while the property is away from it.
  Tween running;
};

inline EnumInfo DescribeEnum(TweenAnimation::Effect) { return {"Effect", {"Pulse", "Bob", "Spin", "Bump"}}; }

}  // namespace engine
