#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/data/json.h"
#include "engine/motion/curve.h"

namespace engine {

inline std::optional<Ease> ReadEase(const Json& json) {
  return json.is_string() ? ParseEnum<Ease>(json.get_ref<const std::string&>()) : std::nullopt;
}

/// Reads a constant, a list of values to spread over `length`, or a list of `[time, value, ease]`, where `ease` stands
/// in for a missing one. `readValue(json, T&)` says whether it could. Nothing for another form or keys out of order.
template <class T, class ValueReader>
std::optional<KeyedValue<T>> ReadKeys(const Json& json, float length, Ease ease, ValueReader readValue) {
  if (!json.is_array()) {
    T constant{};
    return readValue(json, constant) ? std::optional(KeyedValue<T>(constant)) : std::nullopt;
  }

  std::vector<Key<T>> keys;
  for (const Json& item : json) {
    Key<T> key{.ease = ease};
    if (json.front().is_array()) {
      if (!item.is_array() || item.size() < 2 || item.size() > 3 || !item[0].is_number()) return std::nullopt;
      const std::optional<Ease> ownEase = item.size() == 3 ? ReadEase(item[2]) : ease;
      if (!ownEase || !readValue(item[1], key.value)) return std::nullopt;
      key.time = item[0].get<float>();
      key.ease = *ownEase;
    } else {
      if (!readValue(item, key.value)) return std::nullopt;
      key.time = keys.empty() ? 0 : length * (float(keys.size()) / float(json.size() - 1));
    }
    keys.push_back(key);
  }
  if (!std::ranges::is_sorted(keys, {}, &Key<T>::time)) return std::nullopt;
  return KeyedValue<T>(std::move(keys));
}

}  // namespace engine
