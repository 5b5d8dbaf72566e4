#pragma once

#include <memory>
#include <vector>

#include "engine/data/value_type.h"
#include "sdk/configuration/serialization/json_converter.h"

namespace sdk {

/// Adds member types and their forms to configurations. Register an implementation with
/// `engine::RegisterType<Extension, IConfigSerializationExtension>` before the service is made. Any thread may call it.
class IConfigSerializationExtension {
 public:
  virtual ~IConfigSerializationExtension() = default;

  /// An exception counts as false.
  virtual bool CanSerialize(const engine::ValueType& memberType) const = 0;
  virtual JsonConverters CreateConverters() const = 0;
};

/// Everything but references to engine objects and events.
class BuiltInSerializationRules final : public IConfigSerializationExtension {
 public:
  bool CanSerialize(const engine::ValueType& memberType) const override;
  JsonConverters CreateConverters() const override;
};

/// One of each registered extension. One that cannot be made is logged and left out.
class SerializationExtensions {
 public:
  SerializationExtensions();

  JsonConverters CreateConverters() const;
  /// Whether any extension can serialize it.
  bool IsTypeSupported(const engine::ValueType& memberType) const;

 private:
  std::vector<std::unique_ptr<IConfigSerializationExtension>> extensions;
};

}  // namespace sdk
