#include "sdk/configuration/serialization/type_reference.h"

#include <nlohmann/json.hpp>
#include <string>

#include "sdk/foundation/types/reflection_utility.h"

namespace sdk {

bool TypeJsonConverter::Read(const engine::Json& json, TypeReference& reference) {
  reference.type = json.is_string() ? ReflectionUtility::GetType(json.get_ref<const std::string&>()) : nullptr;
  return true;
}

void TypeJsonConverter::Write(const TypeReference& reference, engine::Json& json) {
  json = reference.type ? engine::Json(reference.type->name) : engine::Json();
}

}  // namespace sdk
