#include "sdk/configuration/config_handle.h"

#include <exception>

#include "engine/core/log.h"
#include "sdk/foundation/sdk_exception.h"

namespace sdk {

void INotifyConfigChanged::ReportWrongType(const ConfigObject& config, const engine::TypeInfo& expected) {
  engine::Log::Warning("Failed to notify config change.\nExpected a {}, but got {}.", expected.name,
                       config.Type() ? "a " + config.Type()->name : "nothing");
}

void INotifyConfigChanged::RaiseLoggingFailure(const engine::SharedEvent<>& updateAvailable) {
  try {
    updateAvailable.Raise();
  } catch (const std::exception&) {
    engine::Log::Error(ExceptionInfo::Of(std::current_exception()).FullText());
  }
}

}  // namespace sdk
