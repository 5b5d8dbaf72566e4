/*
 * Describes the fields of the listeners that are not templates and connects them to the data bank.
 * `OnEnable` subscribes with the component as owner, and the matching `OnDisable` in the header
 * unsubscribes by that owner.
 */
#include "sdk/core/scene/data_bank/listeners.h"

namespace sdk {

void BoolScriptableDataListener::Describe(engine::Type<BoolScriptableDataListener>& type) {
  type.Base<ScriptableDataListener<bool>>();
  type.Field("OnTrue", &BoolScriptableDataListener::OnTrue);
  type.Field("OnFalse", &BoolScriptableDataListener::OnFalse);
}

void BoolScriptableDataListener::OnRaiseEvents(const bool& value) {
  // The base raises `OnChanged` first, so its handlers run before those of `OnTrue` or `OnFalse`.
  // Changes arrive here because the base subscribes this method, which is virtual.
  ScriptableDataListener::OnRaiseEvents(value);
  (value ? OnTrue : OnFalse).Raise();
}

void RawScriptableDataListener::Describe(engine::Type<RawScriptableDataListener>& type) {
  type.Field("m_data", &RawScriptableDataListener::m_data);
  type.Field("raiseOnEnable", &RawScriptableDataListener::raiseOnEnable);
  type.Field("m_event", &RawScriptableDataListener::m_event);
}

void RawScriptableDataListener::OnEnable() {
  m_data->OnRawValueChange().Subscribe(this, [this](const RawData& value) { m_event.Raise(value); });
  // Comes after subscribing, so a change that a handler makes during this raise is heard as well.
  if (raiseOnEnable) m_event.Raise(m_data->RawValue());
}

void ScriptableEventListener::Describe(engine::Type<ScriptableEventListener>& type) {
  type.Field("m_event", &ScriptableEventListener::m_event);
  type.Field("OnInvoked", &ScriptableEventListener::OnInvoked);
}

void ScriptableEventListener::OnEnable() {
  m_event->OnInvoked().Subscribe(this, [this] { OnInvoked.Raise(); });
}

}  // namespace sdk
