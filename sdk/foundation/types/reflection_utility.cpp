#include "sdk/foundation/types/reflection_utility.h"

#include <algorithm>

#include "engine/core/text.h"
#include "sdk/foundation/types/formerly_known_as.h"

namespace sdk {
namespace {

bool Has(TypeFilters filter, TypeFilters flag) { return (filter | flag) == filter; }

bool IsObsolete(const engine::TypeInfo& type) {
  return type.marks.Find<ObsoleteAttribute>() ||
         std::ranges::any_of(type.bases, [](const auto& base) { return IsObsolete(*base.type); });
}

}  // namespace

const engine::TypeInfo* ReflectionUtility::GetType(std::string_view fullName) {
  const engine::TypeInfo* type = engine::FindType(fullName);
  return type ? type : FormerlyKnownAsSupport::GetTypeFromFormerName(fullName);
}

ReflectionUtility::Types ReflectionUtility::GetImplementingTypes(const engine::TypeInfo& baseType, TypeFilters filter) {
  Types types = GetTypes(filter);
  std::erase_if(types, [&](const engine::TypeInfo* type) { return !type->IsA(baseType); });
  return types;
}

ReflectionUtility::Types ReflectionUtility::GetTypes(TypeFilters filter) {
  Types types = engine::RegisteredTypes();
  std::erase_if(types, [filter](const engine::TypeInfo* type) {
    return (type->isAbstract && !Has(filter, TypeFilters::IncludeAbstract)) ||
           (Has(filter, TypeFilters::ExcludeGeneric) && engine::Contains(type->name, "<")) ||
           (Has(filter, TypeFilters::ExcludeObsolete) && IsObsolete(*type));
  });
  return types;
}

}  // namespace sdk
