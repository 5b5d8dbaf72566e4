#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/json_mapping.h"
#include "sdk/configuration/serialization/json_converter.h"
#include "sdk/configuration/serialization/serialization_extensions.h"

namespace sdk {

namespace ExternalConfig {
class ExpandableDownloaderProvider;
}

/// Which member types configurations may have, and in which forms. Immutable, so any thread may use it.
class ConfigSerializerSettings {
 public:
  /// The converters of all registered extensions, followed by the one for external values.
  static std::shared_ptr<const ConfigSerializerSettings> Create(
      std::shared_ptr<const ExternalConfig::ExpandableDownloaderProvider> expandableDownloaderProvider);

  bool IsTypeSupported(const engine::ValueType& type) const { return extensions.IsTypeSupported(type); }
  /// The first that accepts `type`, or null.
  const JsonConverter* FindConverter(const engine::ValueType& type) const;

 private:
  SerializationExtensions extensions;
  JsonConverters converters;
};

/// Reads configuration JSON, which a server may have written. A value that cannot be read is skipped alone, and so is
/// a null for a member that has no empty state. Vectors get the JSON's items after their own; maps and sets are
/// replaced. "$type" creates only a registered type that fits its member. A field whose value falls outside its
/// `ConfigRange` keeps what it held before, and is listed in `OutOfRange`.
class ConfigReader final : public engine::JsonReader {
 public:
  explicit ConfigReader(std::shared_ptr<const ConfigSerializerSettings> settings)
      : JsonReader({.appendToVectors = true}), settings(std::move(settings)) {}

  const std::shared_ptr<const ConfigSerializerSettings>& Settings() const { return settings; }

  bool ReadValue(const engine::Json& json, const engine::ValueType& type, void* value) override;
  bool ReadField(const engine::Json& json, const engine::FieldInfo& field, void* value) override;

  /// Each as "path is value, outside min to max; it keeps its default, value".
  const std::vector<std::string>& OutOfRange() const { return outOfRange; }

 private:
  std::shared_ptr<const ConfigSerializerSettings> settings;
  std::vector<std::string> outOfRange;
};

/// Writes values in the forms that `ConfigReader` reads. Throws for an external value.
class ConfigWriter final : public engine::JsonWriter {
 public:
  explicit ConfigWriter(std::shared_ptr<const ConfigSerializerSettings> settings) : settings(std::move(settings)) {}

  void WriteValue(const engine::ValueType& type, const void* value, engine::Json& json) const override;

 private:
  std::string TypeName(const engine::TypeInfo& type) const override;

  std::shared_ptr<const ConfigSerializerSettings> settings;
};

}  // namespace sdk
