#pragma once

#include <string>
#include <variant>

#include "sdk/core/scene/data_bank/providers.h"
#include "sdk/core/scene/data_bank/raw_data.h"

namespace sdk {

/// An asset that stands for an event of the data bank. Events always go by their name.
class BaseScriptableEvent : public ReferenceBase {
 public:
  static void Describe(engine::Type<BaseScriptableEvent>& type) {
    type.Base<ReferenceBase>();
    type.Operation("Invoke", &BaseScriptableEvent::Invoke);
  }

  virtual void Invoke() = 0;
  /// Only events with a payload raise this.
  HandlerSet<RawData>& OnRawInvoked() const { return EventProvider<RawData>::Handlers(Name()); }
};

/// An event without a payload.
class ScriptableEvent final : public BaseScriptableEvent {
 public:
  void Invoke() override { EventProvider<>::Invoke(Name()); }
  HandlerSet<>& OnInvoked() const { return EventProvider<>::Handlers(Name()); }
};

/// An event that carries a `T`.
template <class T>
class ScriptableEventOf final : public BaseScriptableEvent {
 public:
  static void Describe(engine::Type<ScriptableEventOf>& type) {
    type.template Base<BaseScriptableEvent>();
    type.Field("m_eventValue", &ScriptableEventOf::m_eventValue);
    type.Operation("InvokeWith", [](ScriptableEventOf& self, const T& value) { self.Invoke(value); });
    type.Operation("InvokeRaw", &ScriptableEventOf::InvokeRaw);
  }

  /// With the payload that the asset holds.
  void Invoke() override { Invoke(m_eventValue); }
  void Invoke(const T& value) {
    EventProvider<T>::Invoke(Name(), value);
    EventProvider<RawData>::Invoke(Name(), {value});
  }
  /// Does nothing unless `data` holds a `T`.
  void InvokeRaw(const RawData& data) {
    if (const T* value = std::get_if<T>(&data.value)) Invoke(*value);
  }

  HandlerSet<T>& OnInvoked() const { return EventProvider<T>::Handlers(Name()); }

 private:
  T m_eventValue{};
};

using BoolScriptableEvent = ScriptableEventOf<bool>;
using IntScriptableEvent = ScriptableEventOf<int>;
using FloatScriptableEvent = ScriptableEventOf<float>;
using StringScriptableEvent = ScriptableEventOf<std::string>;
using Vector2ScriptableEvent = ScriptableEventOf<engine::Vec2>;
using Vector3ScriptableEvent = ScriptableEventOf<engine::Vec3>;
using QuaternionScriptableEvent = ScriptableEventOf<engine::Quat>;

}  // namespace sdk
