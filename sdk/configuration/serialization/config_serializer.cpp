#include "sdk/configuration/serialization/config_serializer.h"

#include <fmt/format.h>
#include <exception>
#include <optional>

#include "engine/core/number_text.h"
#include "sdk/configuration/external/expandable_json_converter.h"
#include "sdk/configuration/serialization/config_range.h"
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

bool ConfigReader::ReadField(const engine::Json& json, const engine::FieldInfo& field, void* value) {
  const ConfigRange* range = field.marks.Find<ConfigRange>();
  if (!range) return JsonReader::ReadField(json, field, value);

  engine::Json before;
  ConfigWriter(settings).WriteValue(*field.type, value, before);
  if (!JsonReader::ReadField(json, field, value)) return false;
  const std::optional<double> read = ConfigRange::Measure(*field.type, value);
  if (!read || range->Holds(*read)) return true;

  // A vector would get the default's items after the ones that were read.
  if (field.type->GetKind() == engine::ValueType::Kind::kList) field.type->As<engine::ListType>().Clear(value);
  ReadValue(before, *field.type, value);
  const auto text = [&](double measure) { return ConfigRange::MeasureText(*field.type, measure); };
  outOfRange.push_back(fmt::format("{} is {}, outside {} to {}; it keeps its default, {}", path, text(*read),
                                   engine::NumberText(range->min), engine::NumberText(range->max),
                                   text(ConfigRange::Measure(*field.type, value).value_or(0))));
  return false;
}

void ConfigWriter::WriteValue(const engine::ValueType& type, const void* value, engine::Json& json) const {
  if (const JsonConverter* converter = settings->FindConverter(type)) return converter->Write(value, json);
  JsonWriter::WriteValue(type, value, json);
}

std::string ConfigWriter::TypeName(const engine::TypeInfo& type) const {
  return FormerlyKnownAsBinder::BindToName(type);
}

}  // namespace sdk
