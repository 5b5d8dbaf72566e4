#pragma once

#include <any>
#include <concepts>
#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/data/json.h"

namespace sdk {

/// The parameters that a window is opened with: values of any type, by key.
class GenericDataContainer {
 public:
  /// With `rejectDefault`, zero, false, an empty text and an empty callback are refused. Refusals are logged.
  template <class T>
  void RegisterKeyValue(const std::string& key, T value, bool overwrite = false, bool rejectDefault = true) {
    if (rejectDefault && IsDefault(value)) {
      return engine::Log::Error("[ERROR] The value of type: {0} for the key: {1} has the default value. Skipping value",
                                typeid(T).name(), key);
    }
    if (!overwrite && m_keyValues.contains(key)) return engine::Log::Error("[ERROR] Duplicated key: {0}", key);
    m_keyValues[key] = std::move(value);
  }

  /// False, leaving `value` alone, for a missing key and for a value of another type, which is logged.
  template <class T>
  bool GetValue(const std::string& key, T& value) const {
    const T* stored = std::any_cast<T>(Find(key, typeid(T)));
    if (stored) value = *stored;
    return stored != nullptr;
  }

  /// What JSON cannot hold, such as a callback, is null.
  std::string ToJson() const;

 private:
  template <class T>
  static bool IsDefault(const T& value) {
    if constexpr (std::equality_comparable<T>) {
      return value == T{};
    } else {
      return !value;
    }
  }

  const std::any* Find(const std::string& key, const std::type_info& type) const;

  engine::OrderedMap<std::string, std::any> m_keyValues;
};

}  // namespace sdk
