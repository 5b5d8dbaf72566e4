/*
 * Logs the accessor's name, which `Installed` takes from its caller's source location, then
 * aborts.
 */
#include "platform/services.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace platform {

void detail::FailMissingService(const char* accessor) {
  engine::Log::Error("No platform service is installed for {}", accessor);
  std::abort();
}

}  // namespace platform
