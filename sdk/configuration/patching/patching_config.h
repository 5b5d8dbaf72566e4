#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/type.h"
#include "sdk/configuration/serialization/type_reference.h"

namespace sdk {

class IPatchSource;

/// Which patch sources are used. It is read from the built-in catalog, before any patch.
struct PatchingConfig {
  static constexpr std::string_view kConfigId = "sdk-config-patching";
  static void Describe(engine::Type<PatchingConfig>& type);

  /// Nothing for a source that is not used.
  std::optional<int> PriorityOf(const IPatchSource& source) const;

  /// Uses every source, at its own default priority.
  bool UseAllPatchSources = true;
  /// Otherwise only these, each with its position as priority.
  std::vector<TypeReference> IncludedPatchSources;
};

}  // namespace sdk
