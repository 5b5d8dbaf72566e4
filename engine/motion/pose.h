#pragma once

#include <span>
#include <vector>

#include "engine/motion/animated_property.h"
#include "engine/motion/animation_controller.h"

namespace engine {

/// The properties that one animator moves. A property is written while a track plays on it, goes back to the value
/// that it had of its own when the last track leaves it, and is otherwise left alone.
class Pose {
 public:
  using Tracks = std::span<const AnimationController::Track>;

  /// A property that is missing is left out.
  void Bind(std::span<const PropertyPath> properties, Resolver& resolver);
  /// Notes the values that the properties have of their own. Only the first call after `Bind` counts.
  void CaptureRest();

  /// Lets the properties of `tracks` glide from where they are to whatever they are given next.
  void StartBlend(Tracks tracks, float seconds);
  /// Lays `tracks` at `time` over those sampled since the last `Apply`.
  void Sample(Tracks tracks, float time);
  /// Writes what was sampled, `seconds` after the last time.
  void Apply(float seconds);
  /// Ends all blends, and has the next `Apply` write even what has not changed.
  void Cut();

 private:
  struct Channel {
    /// Notes how much of the blend has passed.
    Vec4 Blend(Vec4 target, float seconds);

    AnimatedProperty property;
    PropertyPath::Kind kind{};
    glm::bvec4 sampledAxes{false};
    glm::bvec4 heldAxes{false};  ///< Those that are not back at rest yet.
    bool mustWrite = false;
    Vec4 rest{}, sampled{}, shown{}, blendFrom{};
    float blendSeconds = 0;
    float blendLeft = 0;
  };

  std::vector<Channel> channels;
  bool hasRest = false;
};

}  // namespace engine
