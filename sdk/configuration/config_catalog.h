#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/tasks/task.h"
#include "engine/data/json.h"
#include "sdk/configuration/config_info.h"
#include "sdk/configuration/patching/patch_applier.h"
#include "sdk/foundation/shared_slot.h"

namespace sdk {

class ConfigSerializerSettings;
class ICatalogProvider;

using PatchSources = std::vector<std::shared_ptr<IPatchSource>>;

/// One JSON object for each configuration id: the built-in catalog with the current patches on top.
/// Any thread may call `GetConfig`; the rest is for the main thread. Make it with `std::make_shared`.
class ConfigCatalog : public std::enable_shared_from_this<ConfigCatalog> {
 public:
  ConfigCatalog(std::shared_ptr<const ICatalogProvider> catalogProvider,
                std::shared_ptr<const ConfigSerializerSettings> serializerSettings);

  /// Throws when the provider's text is not a JSON object; the catalog is then empty.
  void Load();
  /// A fresh object, with defaults for whatever the catalog lacks; none before `Load`. A value outside its field's
  /// range is warned of once, however many objects are read from it.
  ConfigObject GetConfig(const engine::TypeInfo& type) const;

  void SetPatchSources(PatchSources sources) { patchSources = std::move(sources); }
  bool DidPatchesChange() const;
  bool IsUpdatePossible() const { return !isCatalogUpdateInProgress && DidPatchesChange(); }

  /// Rebuilds the catalog from the built-in one, on the pool, and names the configurations whose JSON differs from
  /// before. A failure leaves the catalog as it was. During another update it changes nothing.
  engine::Task<PatchingResult> UpdateAsync();

 private:
  /// Everything that an update replaces.
  struct State {
    std::shared_ptr<const engine::Json> unpatchedCatalogJson;
    std::shared_ptr<const engine::Json> catalogJson;
    std::set<std::string> appliedPatchGuids{};
    ConfigIds appliedPatchTargets{};
  };

  engine::Task<PatchingResult> RebuildOnPool(PatchSources sources);
  PatchingResult Rebuild(const std::vector<CompletePatchData>& patches);

  std::shared_ptr<const ICatalogProvider> catalogProvider;
  std::shared_ptr<const ConfigSerializerSettings> serializer;
  PatchSources patchSources;
  bool isCatalogUpdateInProgress = false;
  SharedSlot<const State> state{std::make_shared<State>()};

  /// The warnings about values out of range that were given. There are as many as the values that were patched in.
  mutable std::mutex warnedMutex;
  mutable std::set<std::string> warned;
};

}  // namespace sdk
