#pragma once

#include "engine/scene/object.h"

namespace game {

/// Lets an animation's event hide the object that it plays on.
class AnimationGODIsabler final : public engine::Component {
 public:
  static void Describe(engine::Type<AnimationGODIsabler>& type) {
    type.Operation("Disable", &AnimationGODIsabler::Disable);
  }

  void Disable() { GetObject().SetActive(false); }
};

}  // namespace game
