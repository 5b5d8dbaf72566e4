#include "sdk/foundation/types/formerly_known_as.h"

#include "engine/core/text.h"
#include "sdk/foundation/types/reflection_utility.h"
#include "sdk/foundation/types/sdk_info.h"

namespace sdk {

const engine::TypeInfo* FormerlyKnownAsSupport::GetTypeFromFormerName(std::string_view formerName) {
  const engine::TypeInfo* found = nullptr;
  for (const engine::TypeInfo* type : ReflectionUtility::GetTypesWithAttribute<FormerlyKnownAsAttribute>()) {
    for (const std::any& mark : type->marks.all) {
      const auto* alias = std::any_cast<FormerlyKnownAsAttribute>(&mark);
      if (alias && alias->PreviousName == formerName) found = type;
    }
  }
  return found;
}

const engine::TypeInfo* FormerlyKnownAsBinder::BindToType(std::string_view storedName) {
  return ReflectionUtility::GetType(engine::Trim(storedName.substr(0, storedName.find(','))));
}

std::string FormerlyKnownAsBinder::BindToName(const engine::TypeInfo& type) {
  const std::optional<std::string> module = SdkInfo::GetModuleId(type);
  return module ? type.name + ", " + *module : type.name;
}

}  // namespace sdk
