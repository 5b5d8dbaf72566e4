#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/data/json_form.h"

namespace engine {

/// What cameras and ray casts select objects by: an index into the list of names in "layers.json".
/// Layer 0 is "Default".
struct Layer {
  int index = 0;

  static std::optional<Layer> Find(std::string_view name);
  /// Logs an error and gives the default layer for an unknown name.
  static Layer Named(std::string_view name);
  std::string_view Name() const;
  bool operator==(const Layer&) const = default;
};

/// Data writes it as a name, a list of names, or "All".
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);
  bool Contains(Layer layer) const { return bits >> layer.index & 1; }
  bool operator==(const LayerMask&) const = default;
};

template <>
struct JsonForm<Layer> {
  static bool Read(const Json& json, Layer& value);
  static void Write(const Layer& value, Json& json);
};
template <>
struct JsonForm<LayerMask> {
  static bool Read(const Json& json, LayerMask& value);
  static void Write(const LayerMask& value, Json& json);
};

}  // namespace engine
