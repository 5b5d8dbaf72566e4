#pragma once

#include "sdk/foundation/logging/logger.h"
#include "sdk/liveops/records.h"

namespace sdk::liveops::ResourcesApplicationProvider {

/// The environment that this build asks the server for. It has no name when the resource is missing or unreadable.
LiveOpsApplication ReadActiveApplication(ILogger& logger);

}  // namespace sdk::liveops::ResourcesApplicationProvider
