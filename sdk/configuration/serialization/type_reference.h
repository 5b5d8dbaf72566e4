#pragma once

#include "engine/data/json_form.h"
#include "engine/data/type.h"

namespace sdk {

/// A configuration member that names a registered type, by its full or former name.
struct TypeReference {
  /// Null when the JSON names no such type.
  const engine::TypeInfo* type = nullptr;

  bool operator==(const TypeReference&) const = default;
};

struct TypeJsonConverter {
  /// Never fails, so that a list keeps its positions.
  static bool Read(const engine::Json& json, TypeReference& reference);
  static void Write(const TypeReference& reference, engine::Json& json);
};

}  // namespace sdk

template <>
struct engine::JsonForm<sdk::TypeReference> : sdk::TypeJsonConverter {};
