#include "sdk/foundation/module.h"

#include "engine/data/type.h"
#include "sdk/foundation/app/application_info.h"
#include "sdk/foundation/http/http_authentication.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/foundation/metrics/metric_recorder.h"

namespace sdk {

void RegisterFoundationTypes() {
  engine::RegisterType<BasicHttpAuthentication, IHttpAuthentication>(BasicHttpAuthentication::kTypeName);
}

void StartFoundation() {
  ApplicationInfo::Initialize();
  LoggerFactory::SetInstance(nullptr);
  IMetricRecorderFactory::SetDefault(nullptr);
}

}  // namespace sdk
