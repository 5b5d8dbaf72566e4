#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/tasks/task.h"
#include "engine/data/json.h"

namespace sdk {

/// One edit of one configuration's JSON.
class IPatchOperation {
 public:
  virtual ~IPatchOperation() = default;

  virtual const std::string& TargetConfigId() const = 0;
  /// Edits the object `config` in place, on the pool, and says whether it changed. An exception is logged and skips
  /// this operation alone.
  virtual bool ApplyTo(engine::Json& config) const = 0;
};

struct Patch {
  /// Empty for a patch that is never remembered as applied.
  std::string Guid;
  std::vector<std::shared_ptr<const IPatchOperation>> Operations{};
};

/// Contributes changes to the catalog. The service makes one of each implementation that is registered, with
/// `engine::RegisterType<Source, IPatchSource>("Its.Full.Name")`, and has a default constructor.
class IPatchSource {
 public:
  virtual ~IPatchSource() = default;

  /// Higher priorities are applied later, and so win. Any thread.
  virtual int DefaultPatchPriority() const = 0;
  /// Names the current patch: after changing it, call `Config::RequestCatalogUpdate`. Main thread.
  virtual std::string PatchGuid() const = 0;
  /// Once, on the main thread, before the first read. An exception fails the service's initialization.
  virtual void Initialize() = 0;
  /// Called on the pool. A failure fails the whole update, which leaves the catalog as it was.
  virtual engine::Task<Patch> ReadPatchAsync() = 0;
  /// Main thread.
  virtual void Deinitialize() = 0;
};

}  // namespace sdk
