#include "sdk/configuration/serialization/serialization_extensions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "sdk/configuration/serialization/custom_converters.h"
#include "sdk/foundation/types/reflection_utility.h"

namespace sdk {

bool BuiltInSerializationRules::CanSerialize(const engine::ValueType& memberType) const {
  using Kind = engine::ValueType::Kind;
  return memberType.GetKind() != Kind::kReference && memberType.GetKind() != Kind::kEvent;
}

JsonConverters BuiltInSerializationRules::CreateConverters() const { return CustomConverters::All(); }

SerializationExtensions::SerializationExtensions() {
  for (const engine::TypeInfo* type : ReflectionUtility::GetImplementingTypes<IConfigSerializationExtension>()) {
    try {
      auto extension = type->Create<IConfigSerializationExtension>();
      if (!extension) throw std::logic_error("It has no default constructor.");
      extensions.push_back(std::move(extension));
    } catch (const std::exception& failure) {
      engine::Log::Error("Failed to create instance of {}: {}", type->name, failure.what());
    }
  }
}

JsonConverters SerializationExtensions::CreateConverters() const {
  JsonConverters converters;
  for (const auto& extension : extensions) {
    for (auto& converter : extension->CreateConverters()) converters.push_back(std::move(converter));
  }
  return converters;
}

bool SerializationExtensions::IsTypeSupported(const engine::ValueType& memberType) const {
  return std::ranges::any_of(extensions, [&](const auto& extension) {
    try {
      return extension->CanSerialize(memberType);
    } catch (const std::exception&) {
      return false;
    }
  });
}

}  // namespace sdk
