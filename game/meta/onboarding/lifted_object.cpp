#include "game/meta/onboarding/lifted_object.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/layout/follower.h"

namespace game {

void LiftedObject::Lift(engine::Object& object, engine::Object& newParent) {
  PutBack();
  lifted = &object;
  originalParent = object.Parent();
  originalSiblingIndex = object.SiblingIndex();
  originalPosition = object.LocalPosition();
  originalScale = object.LocalScale();
  // One that follows something already goes on following that.
  if (originalParent && !object.Get<engine::ui::Follower>()) {
    // The last child, so that it changes no sibling's index; it has no rectangle, so that no layout places it.
    place = &engine::Object::Create(object.Name() + " (lifted)", originalParent.Get());
    place->SetLocalPosition(originalPosition);
    follower = &object.Add<engine::ui::Follower>();
    follower->SetTarget(place.Get());
  }
  object.SetParent(&newParent);
}

void LiftedObject::PutBack() {
  if (const engine::Ref<engine::ui::Follower> kept = std::exchange(follower, {})) {
    kept->SetEnabled(false);
    kept->Destroy();
  }
  if (const engine::Ref<engine::Object> kept = std::exchange(place, {})) kept->Destroy();
  const engine::Ref<engine::Object> object = std::exchange(lifted, {});
  if (!object || !originalParent) return;
  object->SetParent(originalParent);
  object->SetSiblingIndex(originalSiblingIndex);
  // The screen may have moved or shrunk in the meantime.
  object->SetLocalPosition(originalPosition);
  object->SetLocalScale(originalScale);
}

}  // namespace game
