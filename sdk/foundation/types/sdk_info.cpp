#include "sdk/foundation/types/sdk_info.h"

#include "engine/data/type.h"

namespace sdk {
namespace {

constexpr std::string_view kRootNamespace = "Pelko.Sdk.";
constexpr std::string_view kVersion = "1.28.0";

}  // namespace

std::optional<std::string> SdkInfo::GetModuleId(const engine::TypeInfo& typeFromModule) {
  const std::string& name = typeFromModule.name;
  if (!name.starts_with(kRootNamespace)) return std::nullopt;
  const std::size_t end = name.find('.', kRootNamespace.size());
  return name.substr(0, end == std::string::npos ? kRootNamespace.size() - 1 : end);
}

std::optional<std::string> SdkInfo::GetModuleVersionString(std::string_view moduleId) {
  for (const engine::TypeInfo* type : engine::RegisteredTypes()) {
    if (GetModuleId(*type) == moduleId) return std::string(kVersion);
  }
  return std::nullopt;
}

}  // namespace sdk
