#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "sdk/configuration/external/expandable.h"
#include "sdk/configuration/serialization/json_converter.h"
#include "sdk/configuration/serialization/serialization_extensions.h"

namespace sdk {

/// Reads any `ExternalConfig::Expandable<T>`. Writing one throws.
class ExpandableJsonConverter final : public JsonConverter {
 public:
  explicit ExpandableJsonConverter(std::shared_ptr<const ExternalConfig::ExpandableDownloaderProvider> provider)
      : expandableDownloaderProvider(std::move(provider)) {}

  /// From an address, or from an object of "sources".
  static std::optional<ExternalConfig::Expansion> ParseExpansion(const engine::Json& reference);

  bool CanConvert(const engine::ValueType& type) const override;
  bool Read(const engine::Json& json, const engine::ValueType& type, void* value, ConfigReader& reader) const override;
  void Write(const void* value, engine::Json& json) const override;

 private:
  std::shared_ptr<const ExternalConfig::ExpandableDownloaderProvider> expandableDownloaderProvider;
};

/// It brings no converter: that needs the service's downloader provider, so the settings add it.
class ExpandableSerializationExtension final : public IConfigSerializationExtension {
 public:
  bool CanSerialize(const engine::ValueType& memberType) const override;
  JsonConverters CreateConverters() const override { return {}; }
};

}  // namespace sdk
