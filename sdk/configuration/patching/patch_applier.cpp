/*
 * Turns a catalog and a set of patches into a new catalog and the ids of the entries that changed.
 * It works on its own copies, in order of priority, and catches failures around each operation, so
 * one bad edit does not stop the others. The ids later decide which handles are told.
 */
#include "sdk/configuration/patching/patch_applier.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "sdk/foundation/sdk_exception.h"
#include "sdk/foundation/types/reflection_utility.h"

namespace sdk {
namespace {

engine::Json& FindTarget(engine::Json& catalog, const std::string& configId) {
  // Only a missing entry is created; one that is present but null is refused below. The new entry
  // stays in the catalog even if the operation reports no change.
  if (!catalog.contains(configId)) catalog[configId] = engine::Json::object();
  engine::Json& target = catalog[configId];
  if (!target.is_object()) throw std::invalid_argument("The catalog's entry is not a JSON object.");
  return target;
}

}  // namespace

void PatchingReport::LogFailedOperation(const IPatchOperation& operation, const CompletePatchData& patchData,
                                        std::exception_ptr exception) {
  engine::Log::Error("Failed to apply patch operation '{}'\nConfig Id: {}\nSource: {}\n{}",
                     ReflectionUtility::SimpleNameOf(operation), operation.TargetConfigId(), patchData.SourceName(),
                     ExceptionInfo::Of(exception).FullText());
}

PatchingResult PatchApplier::ApplyPatches(engine::Json catalog, std::vector<CompletePatchData> patches,
                                          IPatchingReport& report) {
  // Priorities 10, -1, 10 run as -1, then both tens in their given order, so the last of them has
  // the final word.
  std::ranges::stable_sort(patches, {}, &CompletePatchData::Priority);

  ConfigIds modified;
  for (const CompletePatchData& patchData : patches) {
    for (const auto& operation : patchData.Patch.Operations) {
      try {
        const std::string& configId = operation->TargetConfigId();
        if (operation->ApplyTo(FindTarget(catalog, configId))) modified.insert(configId);
      } catch (const std::exception&) {
        report.LogFailedOperation(*operation, patchData, std::current_exception());
      }
    }
  }
  return {std::make_shared<engine::Json>(std::move(catalog)), std::move(modified)};
}

}  // namespace sdk
