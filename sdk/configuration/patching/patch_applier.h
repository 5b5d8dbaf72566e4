#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/data/json.h"
#include "sdk/configuration/patching/complete_patch_data.h"

namespace sdk {

using ConfigIds = engine::OrderedSet<std::string>;

struct PatchingResult {
  std::shared_ptr<const engine::Json> Catalog;
  ConfigIds ModifiedConfigIds{};
};

class IPatchingReport {
 public:
  virtual ~IPatchingReport() = default;

  virtual void LogFailedOperation(const IPatchOperation& operation, const CompletePatchData& patchData,
                                  std::exception_ptr exception) = 0;
};

/// Writes each failure to the engine's log.
class PatchingReport final : public IPatchingReport {
 public:
  void LogFailedOperation(const IPatchOperation& operation, const CompletePatchData& patchData,
                          std::exception_ptr exception) override;
};

class PatchApplier {
 public:
  /// Applies the patches in ascending priority, equal ones in their given order. An operation that fails is reported
  /// and skipped. One whose configuration is absent starts from an empty object.
  static PatchingResult ApplyPatches(engine::Json catalog, std::vector<CompletePatchData> patches,
                                     IPatchingReport& report);
};

}  // namespace sdk
