/*
 * Registers the data bank's assets and components with the engine under text names. Two helper
 * templates build a family of names from one kind, and `RegisterDataBankTypes` calls them for each
 * value type before it adds the types that belong to no family. Changing a kind's text therefore
 * renames its whole family.
 */
#include "sdk/core/scene/data_bank/module.h"

#include "sdk/core/scene/data_bank/listeners.h"
#include "sdk/core/scene/data_bank/text_links.h"

namespace sdk {
namespace {

using engine::RegisterType;

// The kind "Int" gives "IntScriptableData", "IntScriptableDataListener" and
// "DefaultIntInitialisation".
template <class T, class Data, class Listener = ScriptableDataListener<T>>
void RegisterValues(const std::string& kind) {
  RegisterType<Data>(kind + "ScriptableData");
  RegisterType<Listener>(kind + "ScriptableDataListener");
  RegisterType<SerialisedDataInitialisation<T>>("Default" + kind + "Initialisation");
}

// The kind "Int" adds "IntScriptableEvent" and "IntScriptableEventListener" to the names from
// `RegisterValues`.
template <class T, class Data, class Listener = ScriptableDataListener<T>>
void RegisterValuesAndEvents(const std::string& kind) {
  RegisterValues<T, Data, Listener>(kind);
  RegisterType<ScriptableEventOf<T>>(kind + "ScriptableEvent");
  RegisterType<ScriptableEventListenerBase<T>>(kind + "ScriptableEventListener");
}

}  // namespace

void RegisterDataBankTypes() {
  // Bool names its own listener because the default one has no `OnTrue` and `OnFalse`.
  RegisterValuesAndEvents<bool, BoolScriptableData, BoolScriptableDataListener>("Bool");
  RegisterValuesAndEvents<int, IntScriptableData>("Int");
  RegisterValuesAndEvents<float, FloatScriptableData>("Float");
  RegisterValuesAndEvents<std::string, StringScriptableData>("String");
  RegisterValuesAndEvents<engine::Vec2, Vector2ScriptableData>("Vector2");
  RegisterValuesAndEvents<engine::Vec3, Vector3ScriptableData>("Vector3");
  RegisterValuesAndEvents<engine::Quat, QuaternionScriptableData>("Quaternion");
  // Values only: no event asset or event listener is registered for this kind.
  RegisterValues<engine::Ref<engine::Object>, TransformScriptableData>("Transform");

  RegisterType<ScriptableEvent>("ScriptableEvent");
  RegisterType<ScriptableEventListener>("ScriptableEventListener");
  RegisterType<RawScriptableDataListener>("RawScriptableDataListener");
  // With `RawData` the listener's `m_event` is a `BaseScriptableEvent`, so it is not tied to one
  // payload type.
  RegisterType<ScriptableEventListenerBase<RawData>>("RawScriptableEventListener");
  RegisterType<Blackboard>("Blackboard");
  RegisterType<TextDataLink>("TextDataLink");
  RegisterType<TextIntAccessorLink>("TextIntAccessorLink");
}

}  // namespace sdk
