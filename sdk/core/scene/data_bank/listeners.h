#pragma once

#include <array>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"
#include "sdk/core/scene/data_bank/scriptable_event.h"

// Components that turn the data bank's changes and events into bindings. They hear nothing while hidden or disabled.
namespace sdk {

/// How many events of single axes a listener of `T` has.
template <class T>
inline constexpr int kAxisCount = std::same_as<T, engine::Vec3> ? 3 : (std::same_as<T, engine::Vec2> ? 2 : 0);

/// The part of a listener that announces a vector's axes one by one. Other types have none.
template <class T>
class AxisEvents {
 protected:
  template <class Listener>
  static void DescribeAxes(engine::Type<Listener>& type, std::array<std::string_view, 3> names) {
    constexpr std::array members{&AxisEvents::x, &AxisEvents::y, &AxisEvents::z};
    for (int axis = 0; axis < kAxisCount<T>; ++axis) type.Field(names[axis], members[axis]);
  }

  void RaiseAxes([[maybe_unused]] const T& value) const {
    if constexpr (kAxisCount < T >> 0) {
      const std::array events{&x, &y, &z};
      for (int axis = 0; axis < kAxisCount<T>; ++axis) events[axis]->Raise(value[axis]);
    }
  }

 private:
  engine::Event<float> x, y, z;
};

/// Follows a value asset.
template <class T>
class ScriptableDataListener : public engine::Component, public AxisEvents<T> {
 public:
  static void Describe(engine::Type<ScriptableDataListener>& type) {
    type.Field("m_data", &ScriptableDataListener::m_data).Optional();
    type.Field("raiseOnEnable", &ScriptableDataListener::raiseOnEnable);
    type.Field("raiseOnSet", &ScriptableDataListener::raiseOnSet);
    type.Field("OnChanged", &ScriptableDataListener::OnChanged);
    ScriptableDataListener::DescribeAxes(type, {"OnXChanged", "OnYChanged", "OnZChanged"});
    type.Operation("SetData", &ScriptableDataListener::SetData);
  }

  /// Follows another asset from now on. Null changes nothing.
  void SetData(ScriptableData<T>* data) {
    if (!data) return;
    OnDisable();
    m_data = data;
    Follow(raiseOnSet);
  }

  engine::Event<T> OnChanged;

 protected:
  virtual void OnRaiseEvents(const T& value) {
    OnChanged.Raise(value);
    this->RaiseAxes(value);
  }

 private:
  void OnEnable() override { Follow(raiseOnEnable); }
  void OnDisable() override {
    if (m_data) m_data->OnValueChange().Unsubscribe(this);
  }

  void Follow(bool raiseNow) {
    if (!m_data) return;
    m_data->OnValueChange().Subscribe(this, &ScriptableDataListener::OnRaiseEvents);
    if (const auto value = m_data->TryGetValue(); value && raiseNow) OnRaiseEvents(*value);
  }

  engine::Ref<ScriptableData<T>> m_data;
  bool raiseOnEnable = false;
  bool raiseOnSet = false;
};

class BoolScriptableDataListener final : public ScriptableDataListener<bool> {
 public:
  static void Describe(engine::Type<BoolScriptableDataListener>& type);

  engine::Event<> OnTrue;
  engine::Event<> OnFalse;

 private:
  void OnRaiseEvents(const bool& value) override;
};

/// Follows a value asset of any type.
class RawScriptableDataListener final : public engine::Component {
 public:
  static void Describe(engine::Type<RawScriptableDataListener>& type);

  engine::Event<RawData> m_event;

 private:
  void OnEnable() override;
  void OnDisable() override { m_data->OnRawValueChange().Unsubscribe(this); }

  engine::Ref<ScriptableDataBase> m_data;
  bool raiseOnEnable = false;
};

/// Hears an event without a payload.
class ScriptableEventListener final : public engine::Component {
 public:
  static void Describe(engine::Type<ScriptableEventListener>& type);

  engine::Event<> OnInvoked;

 private:
  void OnEnable() override;
  void OnDisable() override { m_event->OnInvoked().Unsubscribe(this); }

  engine::Ref<ScriptableEvent> m_event;
};

/// Hears an event that carries a `T`; with `RawData`, one that carries anything.
template <class T>
class ScriptableEventListenerBase final : public engine::Component, public AxisEvents<T> {
 public:
  static void Describe(engine::Type<ScriptableEventListenerBase>& type) {
    type.Field("m_event", &ScriptableEventListenerBase::m_event);
    type.Field("OnInvoked", &ScriptableEventListenerBase::OnInvoked);
    ScriptableEventListenerBase::DescribeAxes(type, {"OnInvokedWithX", "OnInvokedWithY", "OnInvokedWithZ"});
  }

  engine::Event<T> OnInvoked;

 private:
  void OnEnable() override {
    EventProvider<T>::RegisterEvent(m_event->Name(), this, &ScriptableEventListenerBase::OnRaiseEvents);
  }
  void OnDisable() override { EventProvider<T>::UnregisterEvent(m_event->Name(), this); }

  void OnRaiseEvents(const T& value) {
    OnInvoked.Raise(value);
    this->RaiseAxes(value);
  }

  engine::Ref<std::conditional_t<std::same_as<T, RawData>, BaseScriptableEvent, ScriptableEventOf<T>>> m_event;
};

}  // namespace sdk
