/*
 * Raises its event when an entering collider's object has a tag equal to the filter, and ignores
 * other objects.
 */
#include "game/run/flow/trigger_helper.h"

#include "engine/scene/object.h"

namespace game {

void TriggerHelper::Describe(engine::Type<TriggerHelper>& type) {
  type.Field("tagFilter", &TriggerHelper::tagFilter);
  type.Field("onTrigger", &TriggerHelper::onTrigger);
}

void TriggerHelper::OnTriggerEnter(engine::Collider& other) {
  if (other.GetObject().Tag() == tagFilter) onTrigger.Raise();
}

}  // namespace game
