#include "sdk/configuration/serialization/config_serializer.h"

#include <exception>

#include "sdk/configuration/external/expandable_json_converter.h"
#include "sdk/foundation/types/formerly_known_as.h"

namespace sdk {

std::shared_ptr<const ConfigSerializerSettings> ConfigSerializerSettings::Create(
    std::shared_ptr<const ExternalConfig::ExpandableDownloaderProvider> expandableDownloaderProvider) {
  auto settings = std::make_shared<ConfigSerializerSettings>();
  settings->converters = settings->extensions.CreateConverters();
  settings->converters.push_back(std::make_shared<ExpandableJsonConverter>(std::move(expandableDownloaderProvider)));
  return settings;
}

const JsonConverter* ConfigSerializerSettings::FindConverter(const engine::ValueType& type) const {
  for (const auto& converter : converters) {
    if (converter->CanConvert(type)) return converter.get();
  }
  return nullptr;
}

bool ConfigReader::ReadValue(const engine::Json& json, const engine::ValueType& type, void* value) {
  if (!settings->IsTypeSupported(type)) return Fail("a configuration cannot hold this type");
  try {
    const JsonConverter* converter = settings->FindConverter(type);
    if (!converter) return JsonReader::ReadValue(json, type, value);
    return converter->Read(json, type, value, *this) || Fail("the value has the wrong form");
  } catch (const std::exception& failure) {
    return Fail(failure.what());
  }
}

void ConfigWriter::WriteValue(const engine::ValueType& type, const void* value, engine::Json& json) const {
  if (const JsonConverter* converter = settings->FindConverter(type)) return converter->Write(value, json);
  JsonWriter::WriteValue(type, value, json);
}

std::string ConfigWriter::TypeName(const engine::TypeInfo& type) const {
  return FormerlyKnownAsBinder::BindToName(type);
}

}  // namespace sdk
