#include "game/meta/onboarding/lifted_object.h"

#include <utility>

#include "engine/scene/object.h"

namespace game {

void LiftedObject::Lift(engine::Object& object, engine::Object& newParent) {
  PutBack();
  lifted = &object;
  originalParent = object.Parent();
  originalSiblingIndex = object.SiblingIndex();
  originalPosition = object.LocalPosition();
  originalScale = object.LocalScale();
  object.SetParent(&newParent);
}

void LiftedObject::PutBack() {
  const engine::Ref<engine::Object> object = std::exchange(lifted, {});
  if (!object || !originalParent) return;
  object->SetParent(originalParent);
  object->SetSiblingIndex(originalSiblingIndex);
  // The screen may have moved or shrunk in the meantime.
  object->SetLocalPosition(originalPosition);
  object->SetLocalScale(originalScale);
}

}  // namespace game
