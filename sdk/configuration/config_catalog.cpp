#include "sdk/configuration/config_catalog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "sdk/configuration/catalog_provider.h"
#include "sdk/configuration/config_exceptions.h"
#include "sdk/configuration/serialization/config_serializer.h"

namespace sdk {
namespace {

using engine::Json;

Json ParseCatalog(const std::string& text) {
  if (text.empty()) return Json::object();
  std::string error = "The catalog is not a JSON object.";
  std::optional<Json> catalog = engine::ParseJson(text, &error);
  if (!catalog || !catalog->is_object()) throw ConfigSerializationException(error);
  return std::move(*catalog);
}

bool IsEmptyGuid(const std::string& guid) { return guid.find_first_not_of("0-") == std::string::npos; }

bool IsModified(const std::string& configId, const Json& oldCatalog, const Json& newCatalog) {
  const Json* before = engine::FindMember(oldCatalog, configId);
  const Json* after = engine::FindMember(newCatalog, configId);
  return !before || !after || !engine::JsonEquals(*before, *after);
}

engine::Task<CompletePatchData> ReadPatch(std::shared_ptr<IPatchSource> source) {
  Patch patch = co_await source->ReadPatchAsync();
  co_return CompletePatchDataFactory::Create(std::move(patch), source);
}

}  // namespace

ConfigCatalog::ConfigCatalog(std::shared_ptr<const ICatalogProvider> catalogProvider,
                             std::shared_ptr<const ConfigSerializerSettings> serializerSettings)
    : catalogProvider(std::move(catalogProvider)), serializer(std::move(serializerSettings)) {}

void ConfigCatalog::Load() {
  const auto start = [this](Json builtIn) {
    const auto catalog = std::make_shared<const Json>(std::move(builtIn));
    state.Set(std::make_shared<State>(State{catalog, catalog}));
  };
  start(Json::object());  // What stays if reading fails.
  start(ParseCatalog(catalogProvider->GetCatalog().value_or("")));
}

ConfigObject ConfigCatalog::GetConfig(const engine::TypeInfo& type) const {
  const std::shared_ptr<const Json> catalog = state.Get()->catalogJson;
  if (!catalog) return {};

  const ConfigAttribute attribute = Configuration::ConfigInfo::GetConfigAttribute(type);
  const std::shared_ptr<void> config = attribute.create();
  const Json* entry = engine::FindMember(*catalog, attribute.Id);
  if (entry && entry->is_object()) {
    ConfigReader reader(serializer);
    reader.ReadRecord(*entry, type, config.get());
    std::vector<std::string> warnings;
    for (const std::string& outside : reader.OutOfRange()) {
      warnings.push_back(fmt::format("Configuration \"{}\": {}.", attribute.Id, engine::ForLog(outside)));
    }
    // A member of the wrong JSON type, or of the wrong form, is left out of the reading.
    for (const std::string& problem : reader.Problems()) {
      warnings.push_back(
          fmt::format("Configuration \"{}\": {}; it keeps its default.", attribute.Id, engine::ForLog(problem)));
    }
    const std::lock_guard lock(warnedMutex);
    for (std::string& warning : warnings) {
      if (warned.insert(warning).second) engine::Log::Warning(warning);
    }
  }
  return {type, config};
}

bool ConfigCatalog::DidPatchesChange() const {
  std::set<std::string> guids;
  for (const auto& source : patchSources) guids.insert(source->PatchGuid());
  return guids != state.Get()->appliedPatchGuids;
}

engine::Task<PatchingResult> ConfigCatalog::UpdateAsync() {
  if (isCatalogUpdateInProgress) co_return PatchingResult{state.Get()->catalogJson};

  const auto self = shared_from_this();
  isCatalogUpdateInProgress = true;
  try {
    PatchingResult result = co_await RebuildOnPool(patchSources);
    isCatalogUpdateInProgress = false;
    co_return result;
  } catch (...) {
    isCatalogUpdateInProgress = false;
    throw;
  }
}

engine::Task<PatchingResult> ConfigCatalog::RebuildOnPool(PatchSources sources) {
  const auto self = shared_from_this();
  co_await engine::ToPool();

  std::vector<engine::Task<CompletePatchData>> reads;
  for (const auto& source : sources) reads.push_back(ReadPatch(source));
  co_await engine::WhenAll(reads);

  std::vector<CompletePatchData> patches;
  for (const auto& read : reads) patches.push_back(read.Get());
  co_return Rebuild(patches);
}

PatchingResult ConfigCatalog::Rebuild(const std::vector<CompletePatchData>& patches) {
  const std::shared_ptr<const State> old = state.Get();
  if (!old->catalogJson) throw std::logic_error("The catalog has not been loaded.");

  PatchingReport report;
  const PatchingResult patched = PatchApplier::ApplyPatches(*old->unpatchedCatalogJson, patches, report);

  State next{old->unpatchedCatalogJson, patched.Catalog};
  for (const CompletePatchData& data : patches) {
    if (!IsEmptyGuid(data.Patch.Guid) && !next.appliedPatchGuids.insert(data.Patch.Guid).second) {
      throw PatchException("Two patches have the GUID " + data.Patch.Guid + ".");
    }
    for (const auto& operation : data.Patch.Operations) next.appliedPatchTargets.insert(operation->TargetConfigId());
  }

  PatchingResult result{patched.Catalog};
  for (const ConfigIds* candidates : {&old->appliedPatchTargets, &patched.ModifiedConfigIds}) {
    for (const std::string& configId : *candidates) {
      if (IsModified(configId, *old->catalogJson, *patched.Catalog)) result.ModifiedConfigIds.insert(configId);
    }
  }
  state.Set(std::make_shared<State>(std::move(next)));
  return result;
}

}  // namespace sdk
