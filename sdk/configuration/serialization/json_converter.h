#pragma once

#include <memory>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/value_type.h"

namespace sdk {

class ConfigReader;

/// Gives some types another JSON form in configurations than they have elsewhere. Any thread may call it.
class JsonConverter {
 public:
  virtual ~JsonConverter() = default;

  virtual bool CanConvert(const engine::ValueType& type) const = 0;
  /// Starts from what `value` holds. False, and no change, when `json` cannot be read.
  virtual bool Read(const engine::Json& json, const engine::ValueType& type, void* value,
                    ConfigReader& reader) const = 0;
  virtual void Write(const void* value, engine::Json& json) const = 0;
};

using JsonConverters = std::vector<std::shared_ptr<const JsonConverter>>;

}  // namespace sdk
