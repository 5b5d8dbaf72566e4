/*
 * Gives typed access to data-bank values and events to code that has only a key's text. Both
 * structs store just that string; their calls turn it into a `DataKey` by name and go to the
 * static providers, so accessors of one type with equal text reach the same entry. The type is
 * part of the address: `DataAccessor<int>` and `DataAccessor<float>` on "score" use separate
 * stores.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/core/scene/data_bank/providers.h"
#include "sdk/core/scene/data_bank/raw_data.h"

namespace sdk {

/// Reaches a value of the data bank by its key text, without an asset.
template <class T>
struct DataAccessor {
  static void Describe(engine::Type<DataAccessor>& type) { type.Field("dataKey", &DataAccessor::dataKey); }

  DataKey Key() const { return dataKey; }
  const std::string& KeyName() const { return dataKey; }

  /// Throws `std::out_of_range` while the key holds no value.
  T Value() const { return DataProvider<T>::GetValue(dataKey); }
  std::optional<T> TryGetValue() const { return DataProvider<T>::TryGetValue(dataKey); }
  // Const because the bank changes, not the accessor. Preprocessors may alter the value first, so
  // `Value()` can then differ from what was passed in.
  void SetValue(T value) const { DataProvider<T>::SetValue(dataKey, std::move(value)); }
  // This is the same set that `EventAccessor<T>::OnInvoked` gives for an equal key, since changes
  // are announced through `EventProvider<T>`.
  HandlerSet<T>& OnValueChange() const { return EventProvider<T>::Handlers(dataKey); }

  explicit operator T() const { return Value(); }
  // Throws as `Value()` does while the key holds no value.
  std::string ToString() const { return ToText({Value()}); }

  std::string dataKey;
};

using BoolDataAccessor = DataAccessor<bool>;
using IntDataAccessor = DataAccessor<int>;
using FloatDataAccessor = DataAccessor<float>;
using DoubleDataAccessor = DataAccessor<double>;
using StringDataAccessor = DataAccessor<std::string>;
using Vector2DataAccessor = DataAccessor<engine::Vec2>;
using Vector3DataAccessor = DataAccessor<engine::Vec3>;
using QuaternionDataAccessor = DataAccessor<engine::Quat>;

/// Reaches an event of the data bank by its key text. `EventAccessor<>` has no payload.
template <class... Payload>
struct EventAccessor {
  static void Describe(engine::Type<EventAccessor>& type) { type.Field("eventKey", &EventAccessor::eventKey); }

  HandlerSet<Payload...>& OnInvoked() const { return EventProvider<Payload...>::Handlers(eventKey); }
  // With a single payload type this also runs the change handlers of a `DataAccessor` of that type
  // and key, yet stores nothing.
  void Invoke(const Payload&... payload) const { EventProvider<Payload...>::Invoke(eventKey, payload...); }

  std::string eventKey;
};

using BoolEventAccessor = EventAccessor<bool>;
using IntEventAccessor = EventAccessor<int>;
using FloatEventAccessor = EventAccessor<float>;
using DoubleEventAccessor = EventAccessor<double>;
using StringEventAccessor = EventAccessor<std::string>;
using Vector2EventAccessor = EventAccessor<engine::Vec2>;
using Vector3EventAccessor = EventAccessor<engine::Vec3>;
using QuaternionEventAccessor = EventAccessor<engine::Quat>;

}  // namespace sdk
