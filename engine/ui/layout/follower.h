#pragma once

#include "engine/scene/object.h"

namespace engine::ui {

/// Keeps its object at the position of another, after everything has moved and the layouts have run.
/// Screen UI can also follow something in the world.
class Follower final : public Component {
 public:
  static void Describe(Type<Follower>& type);

  Object* Target() const { return target; }
  /// Null leaves the object where it is.
  void SetTarget(Object* value) { target = value; }
  /// In the units of the follower's parent.
  Vec3 Offset() const { return offset; }
  void SetOffset(Vec3 value) { offset = value; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Follow();

  Ref<Object> target;
  Vec3 offset{0};
  /// On the screen, follows the middle of the target's rectangle and not its pivot.
  bool toMiddle = false;
};

}  // namespace engine::ui
