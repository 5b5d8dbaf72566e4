#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
namespace ui {
class Follower;
}  // namespace ui
}  // namespace engine

namespace game {

/// An object that was taken out of its screen to be drawn above the tutorial's dimming, and the place it came from.
/// While lifted it stays on that place, however the screen moves it: a banner that comes after the lift pushes the
/// screen up, and the lifted object with it.
class LiftedObject {
 public:
  /// Makes `object` the last child of `newParent`, where it stands on the screen now.
  void Lift(engine::Object& object, engine::Object& newParent);
  /// Does nothing unless something is lifted. Siblings keep their order when put back from the last to the first.
  void PutBack();

 private:
  engine::Ref<engine::Object> lifted;
  engine::Ref<engine::Object> originalParent;
  /// An empty object where the lifted one stood, which moves with the screen; the follower keeps the lifted one on it.
  engine::Ref<engine::Object> place;
  engine::Ref<engine::ui::Follower> follower;
  int originalSiblingIndex = 0;
  engine::Vec3 originalPosition{0};
  engine::Vec3 originalScale{1};
};

}  // namespace game
