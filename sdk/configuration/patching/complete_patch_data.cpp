/*
 * Pairs each patch with its source and the priority that the active `PatchingConfig` gives that
 * source. The configuration sits in one global slot, which `ConfigService` sets before its first
 * update; setting it again affects only patches created afterwards.
 */
#include "sdk/configuration/patching/complete_patch_data.h"

#include "engine/core/global.h"

#include <stdexcept>
#include <utility>

#include "sdk/configuration/patching/patching_config.h"
#include "sdk/foundation/shared_slot.h"
#include "sdk/foundation/types/reflection_utility.h"

namespace sdk {
namespace {

struct PatchingState {
  SharedSlot<const PatchingConfig> activeConfig;
};

PatchingState& Patching() { return engine::Global<PatchingState>(); }

}  // namespace

std::string CompletePatchData::SourceName() const { return ReflectionUtility::SimpleNameOf(*PatchSource); }

void CompletePatchDataFactory::Initialize(std::shared_ptr<const PatchingConfig> patchingConfig) {
  if (!patchingConfig) throw std::invalid_argument("patchingConfig must not be null.");
  Patching().activeConfig.Set(std::move(patchingConfig));
}

CompletePatchData CompletePatchDataFactory::Create(Patch patch, std::shared_ptr<const IPatchSource> source) {
  const auto patchingConfig = Patching().activeConfig.Get();
  if (!patchingConfig) throw std::logic_error("CompletePatchDataFactory must be initialized before use.");
  // Looked up before `source` is moved from. A source without a priority gets -1, so its patch is
  // applied before one with priority 0, which then wins.
  const int priority = patchingConfig->PriorityOf(*source).value_or(-1);
  return {std::move(patch), std::move(source), priority};
}

}  // namespace sdk
