#pragma once

#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace sdk {

/// A value that announces its changes. Main thread only.
template <class T>
class Observable {
 public:
  explicit Observable(T value) : value(std::move(value)) {}

  const T& Value() const { return value; }
  operator const T&() const { return value; }

  /// Returns false, and tells nobody, when the value is the one already held.
  bool SetValue(T newValue) {
    if (newValue == value) return false;
    value = std::move(newValue);
    ValueChanged.Raise(value);
    return true;
  }

  void Subscribe(const engine::Tracked* owner, std::function<void(const T&)> onValueChanged, bool notifyOnSubscribe) {
    if (!onValueChanged) return;
    ValueChanged.Subscribe(owner, onValueChanged);
    if (notifyOnSubscribe) onValueChanged(value);
  }

  void Unsubscribe(const engine::Tracked* owner) { ValueChanged.Unsubscribe(owner); }

  engine::Event<T> ValueChanged;

 private:
  T value;
};

}  // namespace sdk
