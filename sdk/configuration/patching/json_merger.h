#pragma once

#include "engine/data/json.h"
#include "sdk/configuration/patching/property_path.h"

namespace sdk {

class JsonBuilder {
 public:
  /// `value` inside one object for each part of `path`. Throws `std::invalid_argument` for an index.
  static engine::Json CreateWithProperty(const PropertyPath& path, engine::Json value);
};

/// Merges objects member by member, matching names exactly. Any other value replaces what was there.
class JsonMerger {
 public:
  /// False only when the two objects are equal: content that is a part of `target` counts as a change.
  static bool Merge(engine::Json& target, const engine::Json& content);
  /// False when `value` is at `path` already. Throws when `path` has an index, or is empty and `value` no object.
  static bool Merge(engine::Json& target, const engine::Json& value, const PropertyPath& path);
  /// Null when there is nothing. It follows names and indices, but no keys.
  static const engine::Json* GetJTokenAtPath(const PropertyPath& path, const engine::Json& container);
};

}  // namespace sdk
