#include "sdk/configuration/serialization/config_range.h"

#include <fmt/format.h>
#include <cstddef>

#include "engine/core/number_text.h"

namespace sdk {

std::optional<double> ConfigRange::Measure(const engine::ValueType& type, const void* value) {
  using Kind = engine::ValueType::Kind;
  std::size_t items = 0;
  switch (type.GetKind()) {
    case Kind::kInteger:
      return static_cast<double>(type.As<engine::IntegerType>().Get(value));
    case Kind::kFloat:
      return *static_cast<const float*>(value);
    case Kind::kDouble:
      return *static_cast<const double*>(value);
    case Kind::kList:
      type.As<engine::ListType>().ForEach(value, [&](const void*) { ++items; });
      return static_cast<double>(items);
    case Kind::kMap:
      type.As<engine::MapType>().ForEach(value, [&](const void*, const void*) { ++items; });
      return static_cast<double>(items);
    case Kind::kOptional: {
      const auto& optional = type.As<engine::OptionalType>();
      const void* present = optional.Get(value);
      return present ? Measure(optional.Item(), present) : std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::string ConfigRange::MeasureText(const engine::ValueType& type, double measure) {
  using Kind = engine::ValueType::Kind;
  switch (type.GetKind()) {
    case Kind::kFloat:
      return engine::NumberText(static_cast<float>(measure));
    case Kind::kList:
    case Kind::kMap:
      return fmt::format("{} item{}", engine::NumberText(measure), measure == 1 ? "" : "s");
    default:
      return engine::NumberText(measure);
  }
}

}  // namespace sdk
