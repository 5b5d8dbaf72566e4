#include "sdk/configuration/patching/patching_config.h"

#include <algorithm>
#include <typeinfo>

#include "sdk/configuration/patching/patch_source.h"
#include "sdk/configuration/serialization/config_range.h"

namespace sdk {

void PatchingConfig::Describe(engine::Type<PatchingConfig>& type) {
  type.Field("UseAllPatchSources", &PatchingConfig::UseAllPatchSources);
  type.Field("IncludedPatchSources", &PatchingConfig::IncludedPatchSources).Mark(kConfigListItems);
}

std::optional<int> PatchingConfig::PriorityOf(const IPatchSource& source) const {
  if (UseAllPatchSources) return source.DefaultPatchPriority();
  const auto found = std::ranges::find_if(IncludedPatchSources, [&](const TypeReference& included) {
    return included.type && *included.type->id == typeid(source);
  });
  if (found == IncludedPatchSources.end()) return std::nullopt;
  return static_cast<int>(found - IncludedPatchSources.begin());
}

}  // namespace sdk
