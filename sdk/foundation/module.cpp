#include "sdk/foundation/module.h"

#include "engine/data/files.h"
#include "engine/data/type.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/files/target_directory.h"
#include "sdk/foundation/http/http_authentication.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/foundation/metrics/metric_recorder.h"

namespace sdk {

void RegisterFoundationTypes() {
  engine::RegisterType<BasicHttpAuthentication, IHttpAuthentication>(BasicHttpAuthentication::kTypeName);
}

namespace {

/// What writes that the end of an earlier start cut short left in the SDK's own folders: the temporaries of the file
/// service's two-step saves, and those of the caches that write their own.
void RemoveStrayTemporaries() {
  int removed = 0;
  for (const TargetDirectory directory : {TargetDirectory::Persistent, TargetDirectory::Cache}) {
    for (const std::string_view ending : {".tmp", ".temp"}) {
      removed += engine::RemoveStrayTemporaries(directory.ToPath(), ending);
    }
  }
  if (removed > 0) {
    LoggerFactory::Create("Pelko.Sdk.Foundation")
        ->LogInfo("Removed {} temporary files that writes cut short by an earlier end left.", removed);
  }
}

}  // namespace

void StartFoundation() {
  ApplicationInfo::Initialize();
  LoggerFactory::SetInstance(nullptr);
  IMetricRecorderFactory::SetDefault(nullptr);
  RemoveStrayTemporaries();
}

}  // namespace sdk
